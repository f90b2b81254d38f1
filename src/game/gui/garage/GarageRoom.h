#pragma once

#include "engine/display/Sprite.h"
#include "engine/display/Tween.h"

class Armature;
class AssetManager;
class RollingRoad;

/// The workshop behind the garage and the level map, with the viewed car on its rolling road. There
/// is one at a time; it lasts until the screen that holds it disposes it.
class GarageRoom : public Sprite {
public:
    /// The call that makes the room must pass the garage's asset group.
    static std::shared_ptr<GarageRoom> getInstance(const AssetManager* assets = nullptr);

    /// Where the car stands, from the screen's centre.
    static Vec2 carPosition();

    explicit GarageRoom(const AssetManager& assets);
    ~GarageRoom() override;

    /// Slides the shown car out and this one in, loading it if need be.
    void showCar(int id);

    /// The road and the car move only while the room is active.
    void setActive(bool active) { isActive = active; }

    void dispose() override;

    /// The files of the cars seen so far, here or in the shop.
    const std::unique_ptr<AssetManager> dbAssets;

    /// A car has to be loaded; may be sent more than once before `readySignal`.
    Signal<> waitSignal;
    Signal<> readySignal;

private:
    void onFrame(double seconds);
    void wait();
    void loadDBAnimation();
    void showDBAnimation();

    static inline std::weak_ptr<GarageRoom> current;

    std::shared_ptr<RollingRoad> road;
    std::shared_ptr<Sprite> carContainer;
    std::shared_ptr<Armature> carArmature;
    Tween slide;
    int carId = 0;
    bool isActive = false;
    bool waiting = false;
};
