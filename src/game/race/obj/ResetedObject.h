#pragma once

#include "engine/physics/Body.h"

/// The start pose of one body, which a restart brings back. Dormant: nothing makes one.
class ResetedObject {
public:
    /// `inSpace`: whether the body belongs in `space` after a reset.
    ResetedObject(physics::BodyPtr body, double x, double y, double angle, physics::Space& space,
                  bool inSpace)
        : body(std::move(body)), start{x, y}, angle(angle), space(&space), inSpace(inSpace) {}

    void reset();
    void dispose();

private:
    physics::BodyPtr body;
    Vec2 start;
    double angle;
    physics::Space* space;
    bool inSpace;
};
