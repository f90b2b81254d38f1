/*
 * Rolls a circular body along the ground and draws a running sheep over it. An update first fits
 * the picture's rotation and the bullet mode to ground contact, then raises the spin and paces the
 * clip by the real speed. A sheep that stays slow for too long blows itself up through the same
 * path as a hit, which ends in the pool.
 */
#include "game/race/item/SheepItem.h"

#include <algorithm>

#include "game/data/car/CarsData.h"
#include "game/gfx/data/GFXStorage.h"
#include "game/race/RaceValues.h"
#include "game/race/car/Car.h"
#include "game/race/creator/LevelCreator.h"
#include "game/race/item/ItemsData.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/Materials.h"
#include "utils/MyMath.h"

namespace {

constexpr double FPS = 30;
constexpr double GRAVITY_SCALE = 2;
constexpr double HEAD_START = 1.5;  // times the owner's speed
constexpr double STUCK_SPEED = 100;

}  // namespace

SheepItem::SheepItem()
    : WeaponItem(LevelCreator::createCircleBody(physics::BodyType::Dynamic,
                                                Filters::WITH_EARTH_ONLY, false, nullptr, RADIUS),
                 CbTypes::SHEEP_ITEM, ItemsData::SHEEP),
      anim(GFXStorage::makeClip("sheep_anim", FPS, CarsData::pivots)) {
    body->addCircle(SENS_RADIUS, {Materials::WIEGHTLESS, Filters::SENSOR, true, {}});
    body->setGravityScale(GRAVITY_SCALE);
    addChild(anim);
}

void SheepItem::create() {
    RaceValues::updated.push_back(sharedFrom(this));
}

void SheepItem::put(Car* owner) {
    const physics::Body& chassis = *owner->chassis();
    active = true;
    flyTime = 0;
    selfDestroyTimer = 0;
    // Spin is speed over radius. An owner at 800 gives 1.5 * 800 / 24 = 50 radians a second; below
    // about 667 the base spin of 41.7 wins.
    angSpeed = std::max(HEAD_START * owner->speed / RADIUS, BASE_ANG_SPEED);
    body->setBullet(false);
    // Y grows downwards, so a rising car's upward speed is dropped and the sheep still starts by
    // falling.
    body->setVelocity({chassis.velocity().x, std::max(chassis.velocity().y, 0.0) + FALL_SPEED});
    body->setAngularVelocity(angSpeed);
    if (!parent()) moveAboveCars();
    enterPlay(owner, chassis.position(), 0, "sheep_start");
}

void SheepItem::update(double time) {
    if (!active) return;
    followGround(time);
    setPosition(body->position());

    if (angSpeed < MAX_ANG_SPEED) angSpeed += ANG_ACCELL;
    body->setAngularVelocity(angSpeed);

    const double speed = body->velocity().length();
    anim->advanceTime(time * speed / ANIM_MOVE_SPEED);

    // One update at 100 or faster clears the timer, so just an unbroken slow spell of about a
    // second sets the sheep off.
    if (speed >= STUCK_SPEED) {
        selfDestroyTimer = 0;
    } else if (selfDestroyTimer < SELF_DESTROY_TIME) {
        selfDestroyTimer += time;
    } else {
        onHit();
    }
}

void SheepItem::followGround(double time) {
    if (body->findContact()) {
        setRotation((MyMath::normalizeAngle(rotation()) + body->velocity().angle()) / 2);
        // The flight time is cleared after this test, so bullet mode ends on the second touching
        // update in a row, not on the first contact after a flight.
        if (flyTime == 0) body->setBullet(false);
        flyTime = 0;
    } else {
        if (flyTime > DIS_CC_TIME) body->setBullet(true);
        flyTime += time;
    }
}

void SheepItem::onHit() {
    showBlast();
    reset();
}

void SheepItem::reset() {
    active = false;
    leavePlay();
    returnToPool();
}
