#pragma once

#include <optional>

#include "engine/physics/Body.h"

/// Ground contact that outlasts the touch, so that a bump does not count as a flight.
class GroundContact {
public:
    static constexpr double END_GROUND_COLLISION_DELAY = 0.25;

    /// Looks for a contact of `body` with the level's ground; planks and props don't count.
    std::optional<physics::Contact> update(const physics::Body& body, double step);

    bool held() const { return graceLeft > 0; }
    void clear() { graceLeft = 0; }

private:
    double graceLeft = 0;
};

/// The angle of the ground that two parallel rays meet, within a quarter turn of level; none
/// unless both hit.
std::optional<double> groundSlope(Vec2 back, Vec2 front, Vec2 direction);

/// The shortest turn from any `rotation` to a `target` between -pi and pi.
double turnTowards(double target, double rotation);
