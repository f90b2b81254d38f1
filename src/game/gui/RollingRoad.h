#pragma once

#include "engine/display/Sprite.h"

class Armature;
class AssetManager;

/// The treadmill that a car is shown on, with its origin where the wheels stand.
class RollingRoad : public Sprite {
public:
    /// From the group's XML "skeleton" and atlas "texture".
    explicit RollingRoad(const AssetManager& assets);

    void advanceTime(double seconds);

private:
    std::shared_ptr<Armature> road;
    std::shared_ptr<Armature> road_base;
};
