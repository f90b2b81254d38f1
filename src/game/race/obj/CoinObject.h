#pragma once

#include <memory>
#include <vector>

#include "engine/display/IAnimatable.h"
#include "engine/physics/Body.h"
#include "game/race/creator/LevelRecords.h"
#include "interfaces/IReseted.h"
#include "signals/Callback.h"

class Image;
class Sprite;

/// A coin on the track. Collected from afar, by the magnet, it flies to the car.
class CoinObject : public Trackable, public IReseted, public IAnimatable {
public:
    static constexpr double MIN_DIST = 64;  // near enough to vanish, and the longest move a step
    static constexpr double START_SPEED = 1000;
    static constexpr double ACCEL = 2000;

    /// The idle coins that ActivatedObject lends out. The game leaves it empty.
    static inline std::vector<std::shared_ptr<CoinObject>> pool;

    /// Makes the hidden picture in `container`, and the body.
    void create(Sprite& container);

    /// Puts the coin on the track. Only a permanent one comes back on a restart.
    void activate(const CoinRecord& params, bool permanent = false, Callback<> useCallback = {});
    void deactivate();

    /// `target` is the chassis to fly to.
    void collect(std::weak_ptr<const physics::Body> target = {});

    void advanceTime(double time) override;
    void reset() override;
    void dispose() override;

    double value = 0;

private:
    void show();
    void hide();

    std::shared_ptr<Image> graphic;
    physics::BodyPtr body;
    Callback<> collectCallback;
    bool permanent = false;
    int type = -1;
    std::weak_ptr<const physics::Body> target;
    double speed = 0;
};
