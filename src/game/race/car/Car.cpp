/*
 * Drives a car made of a chassis and two wheels, and handles the items it picks up, uses or is hit
 * by. Each update copies the chassis's pose into plain fields, updates the three parts and
 * measures the flight. It then either takes control, where virtual methods such as getDrive and
 * getTilt supply the wishes that the apply methods turn into forces, or stands still until a hold
 * runs out. The _drive flag chooses between the two, and both an item hit and the finish clear it.
 */
#include "game/race/car/Car.h"

#include <algorithm>
#include <limits>

#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "game/data/car/CarParams.h"
#include "game/race/car/CarBodyView.h"
#include "game/race/car/CarStats.h"
#include "game/race/car/RaceCars.h"
#include "game/race/item/BombItem.h"
#include "game/race/item/ItemsData.h"
#include "game/race/item/MissileItem.h"
#include "game/race/item/SheepItem.h"
#include "game/race/item/TrapItem.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/RacePhysics.h"
#include "game/sounds/RaceSounds.h"

namespace {

// What is left of a spin after one frame.
constexpr double AGAINST_THE_ENGINE = 0.5;
constexpr double AFTER_THE_FINISH = 0.8;
constexpr double BOOSTING_IN_THE_AIR = 0.8;

constexpr double DOWNSHIFT_SHARE = 0.9;  // of the lower gear's top speed
constexpr double LAYING_REACH = 480;
constexpr std::size_t ROOM_FOR_TARGETS = 8;

void scaleSpin(physics::Body& body, double factor) {
    body.setAngularVelocity(body.angularVelocity() * factor);
}

}  // namespace

// The chassis and wheels must exist by now: the parameters are scaled by the wheels' radius, and
// the reset writes to the bodies.
void Car::setup(const CarParams& params) {
    position = 1;
    targets.reserve(ROOM_FOR_TARGETS);
    setParams(params);
    resetState();
}

void Car::restart() {
    // Out of the world the car loses its contacts, so that no zone hears of it leaving.
    physics::Space* space = compound.space();
    compound.setSpace(nullptr);
    body.restart();
    backWheel.restart();
    frontWheel.restart();
    resetState();
    compound.setSpace(space);
}

void Car::resetState() {
    freeParts();
    // Taken after restart has put the parts back, so that the fields show the starting pose before
    // the first update.
    readPose();
    startFlyAngle = flyTime = 0;
    _driveDelay = jumpDelay = gearDelay = 0;
    itemId = NO_ITEM;
    shield = tilt = levelling = gearHand = 0;
    // No gear yet, which lets the first one engage without a shifting delay.
    gear = -1;
    accel = brake = finished = false;
    _drive = true;
    for (const auto& part : {chassis(), backWheel.body, frontWheel.body}) {
        userData(*part).handler = this;
    }
}

// A wd of 0 drives the back wheel, 1 the front one, and other values drive both. Speeds are turned
// into wheel spin by the larger driven radius: a top speed of 600 on a radius of 20 becomes 30
// radians a second.
void Car::setParams(const CarParams& params) {
    wdWheels.clear();
    wheelRadius = 0;
    const auto driveWith = [this](CarWheel& wheel) {
        wdWheels.push_back(wheel.body.get());
        wheelRadius = std::max(wheelRadius, wheel.radius());
    };
    if (params.wd != 1) driveWith(backWheel);
    if (params.wd != 0) driveWith(frontWheel);

    basePull = {params.torque, params.maxSpeed / wheelRadius};
    deltaTorque = std::max(0.0, params.maxTorque - params.torque);
    tiltTorque = params.flipTorque;
    maxTiltSpeed = body.maxFlipVel = params.maxFlipSpeed;
    boostForce = params.boostForce;

    gears.clear();
    for (const auto& listed : params.gears()) {
        gears.push_back({listed.torque, listed.speed / wheelRadius});
    }
    // Without listed gears applyDrive uses the smooth torque curve instead.
    transmission = !gears.empty();
    gearMax = static_cast<int>(gears.size());
    GEAR_DELAY = params.transDelay;
}

void Car::stop() {
    stuntCallback = nullptr;
    body.stop();
    backWheel.stop();
    frontWheel.stop();
}

// Goes further than stop by also taking the car out of the physics space.
void Car::release() {
    stuntCallback = nullptr;
    body.release();
    backWheel.release();
    frontWheel.release();
    compound.setSpace(nullptr);
}

void Car::setDrive(bool value) {
    if (value && !_drive) {
        backWheel.startSpin();
        frontWheel.startSpin();
    }
    if (!value) {
        // The tilt torque is set only while the car drives, so it has to be zeroed here or the
        // last value would remain.
        chassis()->setTorque(0);
        stopBoost();
    }
    _drive = value;
}

void Car::processFinish() {
    if (finished) return;
    // A car that finishes in the air would otherwise miss this flight, as flights are recorded on
    // landing.
    recordFlight();
    setDrive(false);
    // Set before the signal, so that listeners see a finished car and a second call returns early.
    finished = true;
    finishSignal.dispatch();
}

void Car::update(double step) {
    readPose();
    body.update(step);
    backWheel.update(step);
    frontWheel.update(step);
    updateFlight(step);
    if (_drive) {
        control(step);
    } else {
        standStill(step);
    }
}

void Car::readPose() {
    x = chassis()->position().x;
    y = chassis()->position().y;
    rotation = chassis()->rotation();
    speed = chassis()->velocity().length();
}

bool Car::hasGround() const {
    return body.hasGround() || backWheel.hasGround() || frontWheel.hasGround();
}

void Car::updateFlight(double step) {
    if (hasGround()) {
        // Shorter hops neither count as a landing nor enter the longest flight, though their time
        // is in the total.
        if (flyTime > LONG_FLY_TIME) {
            processLand();
            recordFlight();
        }
        flyTime = 0;
        return;
    }
    // A flight time of 0 marks the first step off the ground, whose angle becomes the reference
    // for turns.
    if (flyTime == 0) startFlyAngle = rotation;
    flyTime += step;
    if (stats) stats->airTime += step;
}

void Car::recordFlight() {
    if (stats) stats->airTimeMax = std::max(stats->airTimeMax, flyTime);
}

void Car::control(double step) {
    const bool boosting = getBoost();
    if (boosting) {
        boost(step);
    } else {
        stopBoost();
    }
    getDrive();
    applyDrive(step, boosting);

    // A body that is being reset gets neither tilt nor jump.
    if (body.reseting) {
        body.reset();
    } else {
        if (!finished) {
            getTilt();
            applyTilt(step);
        }
        if (jumpDelay > 0) jumpDelay -= step;
        // Contact of the chassis alone is not enough: a car lying on its roof cannot jump.
        if (getJump() && jumpDelay <= 0 && (backWheel.hasGround() || frontWheel.hasGround())) {
            applyJump();
        }
    }
    if (itemId != NO_ITEM && getUseItem(step)) useItem(itemId);
}

void Car::standStill(double step) {
    if (_driveDelay > 0) {
        _driveDelay -= step;
        if (_driveDelay <= 0) {
            // If the car finished during the hold, its drive stays off, but its frozen parts are
            // still freed.
            setDrive(!finished);
            freeParts();
        }
    }
    if (finished) {
        scaleSpin(*backWheel.body, AFTER_THE_FINISH);
        scaleSpin(*frontWheel.body, AFTER_THE_FINISH);
    }
}

int Car::calcGear() const {
    if (!accel) return 0;
    const double rolling = speed / wheelRadius;
    for (int i = 0; i < gearMax; ++i) {
        // A gear below the current one must be undercut by a tenth, which stops flicker at the
        // boundary. In gear 1 with a lower top of 10, a spin of 9.5 stays in gear 1, and only one
        // below 9 shifts down. Past all the listed gears the result is gearMax.
        if (rolling < gears[i].maxAngularVel * (i < gear ? DOWNSHIFT_SHARE : 1)) return i;
    }
    return gearMax;
}

Car::Pull Car::shiftGears(double step) {
    const int next = transmissionAuto ? calcGear() : gearHand;
    // Only a shift up from a real gear costs time.
    if (next > gear && gear >= 0) gearDelay = GEAR_DELAY;
    gear = next;

    // The gear after the last listed one pulls with the car's base values.
    Pull pull = gear < gearMax ? gears[gear] : basePull;
    if (gearDelay > 0) {
        gearDelay -= step;
        // The engine gives nothing while the shift lasts.
        pull.torque = 0;
    }
    return pull;
}

// The extra torque falls with the inverse square of a number that runs from LOW to HIGH.
Car::Pull Car::torqueCurve() const {
    constexpr double LOW = 0.5, HIGH = 3;
    const auto falloff = [](double at) { return 1 / (at * at) - 1 / (HIGH * HIGH); };

    Pull pull = basePull;
    const double rolling = speed / wheelRadius;
    if (rolling < pull.maxAngularVel) {
        // At a standstill the whole extra torque is added. At half the top spin the number is
        // 1.75, which leaves about 5.5 percent of it, and at the top nothing is left.
        const double at = std::lerp(LOW, HIGH, rolling / pull.maxAngularVel);
        pull.torque += deltaTorque * falloff(at) / falloff(LOW);
    }
    return pull;
}

void Car::applyDrive(double step, bool boosting) {
    const Pull pull = transmission ? shiftGears(step) : torqueCurve();
    backWheel.brake(brake);
    frontWheel.brake(brake);

    // Accelerating wins when both are set.
    const int direction = accel ? 1 : brake ? -1 : 0;
    for (physics::Body* wheel : wdWheels) {
        if (direction == 0) {
            // Coasting slows the wheels, but not under a boost, which would then have to push
            // against them.
            if (!boosting) scaleSpin(*wheel, dampingDelta);
            continue;
        }
        // A wheel that turns the wrong way loses half its spin first, so a change of direction
        // takes hold quickly.
        if (direction * wheel->angularVelocity() < 0) scaleSpin(*wheel, AGAINST_THE_ENGINE);
        if (direction * wheel->angularVelocity() < pull.maxAngularVel) {
            // Split among the driven wheels, so driving both gives no more torque in total than
            // driving one.
            wheel->applyAngularImpulse(direction * step * pull.torque / wdWheels.size());
        }
    }
}

void Car::applyTilt(double step) {
    physics::Body& frame = *chassis();
    // The driver's tilt and the automatic levelling share one torque.
    frame.setTorque((tilt + levelling) * tiltTorque);
    frame.setAngularVelocity(
        std::min(std::max(frame.angularVelocity(), -maxTiltSpeed), maxTiltSpeed));
    // The drag applies only without a tilt from the driver. The floor of 0 keeps a long step from
    // reversing the spin.
    if (tilt == 0) scaleSpin(frame, std::max(0.0, 1 - BODY_ANGULAR_DRAG * step));
}

void Car::applyJump() {
    for (const auto& part : {chassis(), backWheel.body, frontWheel.body}) {
        // All three bodies get the same push, so the wheels do not hang back and strain their
        // joints to the chassis.
        part->setVelocity(part->velocity() + up() * JUMP_SPEED);
    }
    jumpDelay = JUMP_DELAY;
    Log::debug("Car::applyJump>>");
}

void Car::boost(double step) {
    if (isBot && body.graphic) body.graphic->setBoost(true);
    // Pushed through the centre of mass of the whole car, so that the boost itself does not turn
    // it.
    chassis()->applyImpulse(Vec2::polar(step * boostForce, rotation), compound.centerOfMass());
    if (!hasGround()) scaleSpin(*chassis(), BOOSTING_IN_THE_AIR);
}

void Car::stopBoost() {
    if (isBot && body.graphic) body.graphic->setBoost(false);
}

// Returns whether the car took the item. A shield works at once, even with another item in hand,
// while other items need an empty hand and a bolt is refused here.
bool Car::addItem(int id) {
    Log::debug("Car::addItem>>id=", id);
    if (id == ItemsData::SHIELD) {
        useItem(id);
        return true;
    }
    if (id == ItemsData::BOLT || itemId != NO_ITEM) return false;
    itemId = id;
    return true;
}

bool Car::getUseItem(double, bool) {
    return false;
}

// Chooses range and angle by the item in hand, so it has to run before useItem empties the hand.
bool Car::findTargets() {
    targets.clear();
    const RaceCars& cars = RaceCars::instance();
    if (itemId == ItemsData::BOLT) return cars.findCarTarget(*this, ItemsData::BOLT_R, targets);
    return cars.findCarTarget(*this, ItemsData::MISSILE_DIST, targets, ItemsData::MISSILE_D_ANGLE);
}

void Car::useItem(int id) {
    Log::debug("Car::useItem>>use item", itemId, id);
    switch (id) {
        case ItemsData::TRAP:
        case ItemsData::BOMB:
            // With no ground in reach the item stays in hand for a later try.
            if (layItem()) itemId = NO_ITEM;
            break;
        case ItemsData::SHIELD:
            shield = 1;
            if (body.graphic) body.graphic->setShield(true);
            break;
        case ItemsData::MISSILE: {
            // Picks at random among the targets of the last findTargets. With none the missile is
            // launched without a target.
            const int count = static_cast<int>(targets.size());
            MissileItem::get()->put(this,
                                    count > 0 ? targets[Random::below(count)]->chassis() : nullptr);
            itemId = NO_ITEM;
            break;
        }
        case ItemsData::SHEEP:
            SheepItem::get()->put(this);
            itemId = NO_ITEM;
            break;
    }
}

bool Car::layItem() {
    const auto hit = RacePhysics::currentSpace().rayCast(
        {.origin = chassis()->position(), .maxDistance = LAYING_REACH}, Filters::RAY);
    if (!hit) return false;

    // Turns the normal into the slope's direction: on level ground the normal points up at -90
    // degrees, and the item lies at 0.
    const double angle = hit->normal.angle() + PI / 2;
    if (itemId == ItemsData::TRAP) {
        TrapItem::get()->put(this, hit->point.x, hit->point.y, angle);
    } else {
        BombItem::get()->put(this, hit->point.x, hit->point.y, angle);
    }
    Log::debug("Car::useItem>>rayResult.normal.angle", std::trunc(hit->normal.angle() * 180 / PI));
    return true;
}

void Car::applyItem(int id, const physics::Body* item, physics::Body* part) {
    // A shield takes the whole hit, so the car is not even slowed.
    if (shield > 0) {
        --shield;
        if (body.graphic) body.graphic->setShield(shield > 0);
        return;
    }
    // Comes before the cases, because it would wipe out the velocity that a bomb, missile or sheep
    // gives the chassis.
    stopDead();
    switch (id) {
        case ItemsData::TRAP:
            holdFor(ItemsData::TRAP_TIME);
            if (part) part->setFrozen(true);
            Log::debug("Car::applyItem>>FALL in TRAP");
            break;
        case ItemsData::BOLT:
            holdFor(ItemsData::BOLT_TIME);
            if (!isBot) RaceSounds::instance().playSnd("bolt");
            break;
        case ItemsData::BOMB: {
            // Thrown away from the bomb, or along up() when there is no item to measure from.
            const Vec2 away = item ? (chassis()->position() - item->position()).normalized() : up();
            chassis()->setVelocity(away * ItemsData::BOMB_SPEED);
            break;
        }
        case ItemsData::MISSILE:
        case ItemsData::SHEEP:
            chassis()->setVelocity(up() * ItemsData::BOMB_SPEED);
            break;
    }
}

void Car::stopDead() {
    body.stopMove();
    RacePhysics::stopBody(*backWheel.body);
    RacePhysics::stopBody(*frontWheel.body);
}

void Car::holdFor(double seconds) {
    // A new hold replaces what is left of an earlier one, and standStill counts it down.
    setDrive(false);
    _driveDelay = std::max(seconds, std::numeric_limits<double>::min());  // 0 would never run out
}

void Car::freeParts() {
    for (const auto& part : {chassis(), backWheel.body, frontWheel.body}) part->setFrozen(false);
}
