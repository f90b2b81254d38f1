/*
 * Works out where the car will land, how the ground slopes and which way to tilt to reach an angle
 * in time. The constructor measures mass and turning power once, and the other methods read the
 * car afresh at each call. Angles are in radians and run on past a full turn, so a target usually
 * goes through nearest() before timeToTurn() or tiltTowards() uses it.
 */
#include "playtest/race/Steering.h"

#include "game/GameConfig.h"
#include "game/GameData.h"
#include "game/data/car/CarParams.h"
#include "game/race/car/PlayerCar.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/RacePhysics.h"

namespace {

constexpr double RIDE_HEIGHT = 45;  // of the chassis centre
constexpr double ARC_STEP = 0.08;
// 75 steps of 0.08 s look 6 s ahead.
constexpr int ARC_STEPS = 75;
constexpr double BRAKING_SHARE = 0.7;  // of the torque, counted on to stop a turn
constexpr double LEAST_SLACK = 0.3;    // radians a second that are not worth a touch

std::optional<physics::RayHit> groundAlong(Vec2 from, Vec2 way) {
    return RacePhysics::currentSpace().rayCast({from, way, way.length()}, Filters::WHEEL);
}

// The y axis points down, so flat ground has the normal (0, -1), whose angle of -PI / 2 gives
// slope 0. Walls and ceilings count as level.
double slopeOf(const physics::RayHit& hit) {
    const bool floor = hit.normal.y < -0.3;
    return floor ? hit.normal.angle() + PI / 2 : 0;
}

}  // namespace

Steering::Steering(const PlayerCar& car) : car(car) {
    double inertia = 0;
    for (const auto& part : {car.chassis(), car.backWheel.body, car.frontWheel.body}) {
        const Vec2 arm = part->worldCenterOfMass() - car.compound.centerOfMass();
        totalMass += part->mass();
        // Each part adds its mass times its squared distance from the common centre. With the
        // chassis's own inertia added, torque over inertia gives spinUp in radians per second
        // squared.
        inertia += part->mass() * arm.dot(arm);
    }
    spinUp = GameData::currentCarParams->flipTorque / (inertia + car.chassis()->inertia());
}

bool Steering::touching() const {
    return car.backWheel.body->findContact() || car.frontWheel.body->findContact() ||
           car.chassis()->findContact();
}

std::optional<Steering::Landing> Steering::predictLanding() const {
    const Vec2 gravity = RacePhysics::currentSpace().gravity();
    Vec2 at = car.chassis()->position();
    Vec2 velocity = car.chassis()->velocity();
    for (int step = 0; step < ARC_STEPS; ++step) {
        // Taking the velocity at the middle of the step makes the arc exact under steady gravity.
        const Vec2 way = (velocity + gravity * (ARC_STEP / 2)) * ARC_STEP;
        if (const auto hit = way.length() > 0 ? groundAlong(at, way) : std::nullopt) {
            const double centreArrives =
                (step + (hit->point - at).length() / way.length()) * ARC_STEP;
            // The wheels touch before the centre does, so the time to cover the ride height is
            // taken off. A hit halfway through step 5 is at 0.44 s; closing at 450 takes off 0.1
            // s. The floor of 200 keeps a grazing approach from taking off more than 0.225 s.
            const double closing = std::max(200.0, -velocity.dot(hit->normal));
            return Landing{std::max(0.0, centreArrives - RIDE_HEIGHT / closing), slopeOf(*hit)};
        }
        at += way;
        velocity += gravity * ARC_STEP;
    }
    return std::nullopt;
}

std::optional<double> Steering::slopeBelow() const {
    const auto hit = groundAlong(car.chassis()->position(), {0, 4 * RIDE_HEIGHT});
    return hit ? std::optional(slopeOf(*hit)) : std::nullopt;
}

double Steering::nearest(double angle) const {
    return car.rotation + std::remainder(angle - car.rotation, 2 * PI);
}

// The time at top spin, plus what is lost in getting up to it and in stopping. With a top of 5 and
// spinUp of 10, a full turn from rest takes 1.26 + 0.25 + 0.25 = 1.76 s. Spin the wrong way raises
// the first loss.
double Steering::timeToTurn(double target) const {
    const double way = target - car.rotation;
    const double top = car.body.maxFlipVel;
    const double missing = top - std::copysign(1.0, way) * car.chassis()->angularVelocity();
    const double lostSpinningUp = missing * missing / (2 * spinUp * top);
    return std::abs(way) / top + lostSpinningUp + top / (2 * spinUp);
}

int Steering::tiltTowards(double target) const {
    const double spin = car.chassis()->angularVelocity();
    const double way = target - car.rotation - spin * GameConfig::frameTime;
    // The fastest spin that 70% of the torque can still stop within the way left: with spinUp 10
    // and 0.5 to go, about 2.65.
    const double wanted = std::copysign(std::sqrt(2 * BRAKING_SHARE * spinUp * std::abs(way)), way);
    if (std::abs(wanted) > car.body.maxFlipVel) return way > 0 ? 1 : -1;
    // At least the spin that one frame of tilt adds, or the buttons would flicker between the two
    // sides.
    const double slack = std::max(LEAST_SLACK, spinUp * GameConfig::frameTime);
    return wanted > spin + slack ? 1 : wanted < spin - slack ? -1 : 0;
}
