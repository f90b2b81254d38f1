/*
 * Remembers ground contact for a moment after the touch, and works out ground angles from ray
 * hits.
 */
#include "game/race/car/GroundContact.h"

#include "game/race/physics/Filters.h"
#include "game/race/physics/RacePhysics.h"
#include "utils/MyMath.h"

std::optional<physics::Contact> GroundContact::update(const physics::Body& body, double step) {
    const auto contact =
        body.findContact([](const physics::Body& other) { return userData(other).isGround; });
    // After a touch, steps of 0.1 leave 0.15, 0.05 and -0.05, so contact is held for two of them.
    graceLeft = contact ? END_GROUND_COLLISION_DELAY : graceLeft - step;
    return contact;
}

std::optional<double> groundSlope(Vec2 back, Vec2 front, Vec2 direction) {
    constexpr double REACH = 1024;
    const physics::Space& space = RacePhysics::currentSpace();
    const auto a = space.rayCast({back, direction, REACH}, Filters::RAY);
    const auto b = a ? space.rayCast({front, direction, REACH}, Filters::RAY) : std::nullopt;
    if (!b) return {};
    const Vec2 along = b->point - a->point;
    // A line that runs left is turned round: (-10, 10) becomes (10, -10), an angle of -pi/4.
    return (along.x < 0 ? -along : along).angle();
}

double turnTowards(double target, double rotation) {
    // From a rotation of -3 to a target of 3 the difference is 6, which the short way is a turn of
    // about -0.28.
    return MyMath::normalizeAngle(target - MyMath::normalizeAngle2(rotation));
}
