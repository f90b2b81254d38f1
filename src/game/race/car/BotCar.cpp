/*
 * Answers the questions that Car asks in each step, in place of a player's controls. Driving,
 * boosting, jumping and tilting follow flags in the chassis's user data, and all of them rest
 * while the body is being reset. Without a tilt flag in a longer flight the bot turns itself
 * towards the slope it will land on.
 */
#include "game/race/car/BotCar.h"

#include "engine/app/Random.h"
#include "game/race/car/RaceCars.h"
#include "game/race/item/ItemsData.h"
#include "game/race/physics/BodyData.h"

namespace {
constexpr double CLEAR_LEAD = 320;        // px ahead of the player
constexpr double LOOK_AHEAD_SPEED = 100;  // a slower bot looks straight down for its landing
constexpr double LEVEL_ENOUGH = 0.001 * PI;
constexpr double WRONG_SPIN_LEFT = 0.2;
}  // namespace

void BotCar::getDrive() {
    brake = !body.reseting && userData(*chassis()).brake;
    accel = !body.reseting && !brake;
}

bool BotCar::getBoost() {
    return userData(*chassis()).boost && !finished && drive() && !body.reseting;
}

bool BotCar::getJump() {
    return userData(*chassis()).jump && !body.reseting;
}

void BotCar::applyJump() {
    Car::applyJump();
    // Cleared after use, so that one flag gives one jump.
    userData(*chassis()).jump = false;
}

void BotCar::getTilt() {
    tilt = levelling = 0;
    if (body.reseting) return;

    // Stays set until the flight ends, even if the car turns back. Car::updateFlight has already
    // set the take-off angle and the flight time for this step.
    turnedOver = flyTime > 0 && (turnedOver || std::abs(rotation - startFlyAngle) > PI);
    if (!turnedOver) {
        const BodyData& flags = userData(*chassis());
        // Both flags together cancel out to 0.
        tilt = int{flags.frontTilt} - int{flags.backTilt};
    }
    if (tilt == 0 && flyTime > AUTO_TILT_FALL_TIME) levelOut();
}

void BotCar::levelOut() {
    const Vec2 direction = speed > LOOK_AHEAD_SPEED ? chassis()->velocity() : Vec2{0, 1};
    const auto slope =
        groundSlope(backWheel.body->position(), frontWheel.body->position(), direction);
    if (!slope) return;

    const double turn = turnTowards(*slope, rotation);
    levelling = int{turn > LEVEL_ENOUGH} - int{turn < -LEVEL_ENOUGH};
    const double spin = chassis()->angularVelocity();
    // A spin away from the slope is cut to a fifth in each step, as the levelling torque alone
    // would first have to overcome it.
    if (levelling * spin < 0) chassis()->setAngularVelocity(spin * WRONG_SPIN_LEFT);
}

bool BotCar::addItem(int id) {
    // A shield is used up at once by the base class, so it leaves the wait for a held item alone.
    if (id != ItemsData::SHIELD) {
        useItemDelay = ItemsData::MIN_BOT_DELAY + Random::next() * ItemsData::DELTA_BOT_DELAY;
    }
    return Car::addItem(id);
}

bool BotCar::getUseItem(double step, bool) {
    if (finished || itemId == NO_ITEM || !drive()) return false;
    if (useItemDelay >= 0) {
        useItemDelay -= step;
        return false;
    }

    const Car& player = *RaceCars::instance().car;
    const bool leads = x > player.x + CLEAR_LEAD;
    const double distance = Vec2{x - player.x, y - player.y}.length();
    switch (itemId) {
        case ItemsData::MISSILE:
            // findTargets comes last because it fills the list from which useItem then picks the
            // missile's target.
            return (leads || distance < ItemsData::MISSILE_DIST) && findTargets();
        case ItemsData::BOLT:
            return (leads || distance < ItemsData::BOLT_R) && findTargets();
        case ItemsData::SHEEP:
            return leads || position == 2;
        default:
            return leads;
    }
}
