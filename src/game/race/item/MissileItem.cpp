/*
 * Flies a pooled missile from above its owner towards a target chassis. Each update turns the body
 * by a limited angle, sets its velocity along the new heading, speeds it up and moves the smoke
 * trail to its tail. A hit shows the blast and resets the missile, which stops the trail and
 * returns it to the pool; the active flag keeps an idle one from being steered.
 */
#include "game/race/item/MissileItem.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "game/data/car/CarsData.h"
#include "game/gfx/data/GFXStorage.h"
#include "game/race/RaceValues.h"
#include "game/race/car/Car.h"
#include "game/race/item/ItemsData.h"
#include "game/race/particles/Emitters.h"
#include "game/race/physics/BodyData.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/view/RaceViewCurrent.h"
#include "utils/MyMath.h"

namespace {

constexpr double LAUNCH_HEIGHT = 100;     // above the car
constexpr double LAUNCH_ANGLE = -PI / 4;  // from the car's heading
constexpr double AIMLESS_ANG_VEL = PI / 4;
constexpr double TRAIL_DISTANCE = 40;

}  // namespace

MissileItem::MissileItem()
    : WeaponItem(createSensor(physics::BodyType::Dynamic), CbTypes::MISSILE_ITEM,
                 ItemsData::MISSILE) {
    body->setBullet(true);
    body->setGravityScale(0);
    // Dropping the target in flight doesn't end it: turnIn then finds nothing to lock and bends
    // the path instead.
    userData(*body).loseTarget = {this, [this] { targetPos.reset(); }};
    addChild(GFXStorage::makeImage("missile_item", CarsData::pivots));
    rocketSystem = RaceViewCurrent::layer(RaceViewCurrent::PARTICLES_LAYER)
                       .add<ParticleSystem>(Emitters::rocketFire());
}

void MissileItem::create() {
    RaceValues::updated.push_back(sharedFrom(this));
    userData(*body).graphic = sharedFrom(this);
}

void MissileItem::put(Car* owner, std::weak_ptr<const physics::Body> target) {
    const physics::Body& chassis = *owner->chassis();
    active = true;
    targetPos = std::move(target);
    speed = std::max(BASE_SPEED, owner->speed);
    // The body is reused, so the speed of its last flight has to go.
    body->setVelocity({});
    if (!parent()) moveAboveCars();
    enterPlay(owner, chassis.localToWorld({0, -LAUNCH_HEIGHT}), chassis.rotation() + LAUNCH_ANGLE,
              "missile_start");
    // Needs the pose that enterPlay has just set, or the first flames would start at the old
    // place.
    placeTrail();
    rocketSystem->start();
}

void MissileItem::update(double time) {
    if (!active) return;
    const double heading = body->rotation() + turnIn(time);
    body->setRotation(heading);
    body->setVelocity(Vec2::polar(speed, heading));
    // From 500 it takes 100 updates to reach 2000. An owner faster than that passes on its speed,
    // which then stays as it is.
    if (speed < MAX_SPEED) speed += ACCELL;
    placeTrail();
}

double MissileItem::turnIn(double time) const {
    const auto target = targetPos.lock();
    if (!target) return AIMLESS_ANG_VEL * time;
    const double bearing = (target->position() - body->position()).angle();
    // Limits the turn to a quarter circle a second: at 60 updates a second, 1.5 degrees each.
    return std::clamp(MyMath::normalizeAngle2(bearing - body->rotation()), -ANG_VEL * time,
                      ANG_VEL * time);
}

void MissileItem::placeTrail() {
    rocketSystem->emitterPosition = body->localToWorld({-TRAIL_DISTANCE, 0});
    rocketSystem->emitAngle = body->rotation();
}

void MissileItem::onHit() {
    showBlast();
    reset();
}

void MissileItem::reset() {
    active = false;
    targetPos.reset();
    rocketSystem->stop();
    leavePlay();
    returnToPool();
}

void MissileItem::dispose() {
    // The trail hangs in the particle layer, not under this sprite, so it must be removed
    // separately.
    rocketSystem->removeFromParent(true);
    WeaponItem::dispose();
}
