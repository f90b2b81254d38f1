#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "engine/physics/Body.h"
#include "game/race/creator/LevelData.h"
#include "game/race/creator/StartPoints.h"
#include "signals/Signal.h"

class RecordBuilder;

/// Turns a level into the race world, a few records a frame so that the loading screen keeps
/// moving. On a restart it only resets what stands. One builder serves one `parse`.
class LevelCreator : public Trackable {
public:
    LevelCreator();
    ~LevelCreator() override;

    /// Starts the work, whose end is `completeSignal`. `carsData` must live until then.
    void parse(std::shared_ptr<const LevelData> obj, StartPoints& carsData);

    /// A body with one circle of the default material, at the record's place if there is one.
    static physics::BodyPtr createCircleBody(physics::BodyType type, const physics::Filter& filter,
                                             bool sensor, const PointRecord* obj, double r);

    /// A body with one box of the default material, unrotated whatever the record says.
    static physics::BodyPtr createRectBody(physics::BodyType type, const physics::Filter& filter,
                                           bool sensor, const BoxRecord& obj);

    Signal<> completeSignal;

private:
    /// Records a frame by layer; later layers go on as the last one.
    static constexpr std::array<int, 5> OBJ_PER_FRAME{1, 5, 5, 5, 5};

    bool enterLayer(std::size_t first);
    void step();
    void finish();

    std::shared_ptr<const LevelData> level;
    std::unique_ptr<RecordBuilder> builder;
    std::size_t layerPos = 0;
    std::size_t currentLayerPos = 0;
};
