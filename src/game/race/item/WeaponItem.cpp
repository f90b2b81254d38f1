/*
 * Moves an item's picture and body in and out of the race together. The constructor ties the body
 * to the item's id and hit handler and leaves the picture hidden; enterPlay places both and names
 * the owner, and leavePlay undoes this, so the same item can be used again. Layer changes are
 * separate calls that the subclasses make themselves.
 */
#include "game/race/item/WeaponItem.h"

#include "game/race/car/Car.h"
#include "game/race/creator/LevelCreator.h"
#include "game/race/particles/Blast.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/RacePhysics.h"
#include "game/race/view/RaceViewCurrent.h"
#include "game/sounds/RaceSounds.h"

WeaponItem::WeaponItem(physics::BodyPtr itemBody, physics::Tags tag, int itemId)
    : body(std::move(itemBody)) {
    body->addTag(tag);
    userData(*body).itemId = itemId;
    userData(*body).collideCallback = {this, &WeaponItem::onHit};
    setVisible(false);
}

physics::BodyPtr WeaponItem::createSensor(physics::BodyType type) {
    constexpr double RADIUS = 15;
    return LevelCreator::createCircleBody(type, Filters::SENSOR, true, nullptr, RADIUS);
}

void WeaponItem::enterPlay(Car* owner, Vec2 place, double angle, std::string_view sound) {
    // An item may be laid again while still in play, so the body leaves the space before its pose
    // and owner change.
    body->setSpace(nullptr);
    body->setPose(place, angle);
    userData(*body).owner = owner;
    body->setSpace(&RacePhysics::currentSpace());
    setPosition(place);
    setRotation(angle);
    setVisible(true);
    if (owner && !owner->isBot) RaceSounds::instance().playSnd(sound);
}

void WeaponItem::leavePlay() {
    userData(*body).owner = nullptr;
    body->setSpace(nullptr);
    setVisible(false);
}

void WeaponItem::showBlast() const {
    const Vec2 place = body->position();
    if (RaceViewCurrent::current->inCamera(place.x, place.y)) spawnBlast(place);
}

void WeaponItem::moveBelowCars() {
    RaceViewCurrent::layer(RaceViewCurrent::CARS_LAYER).addChildAt(sharedFrom(this), 0);
}

void WeaponItem::moveAboveCars() {
    RaceViewCurrent::layer(RaceViewCurrent::CARS_LAYER).addChild(sharedFrom(this));
}

void WeaponItem::dispose() {
    // The body isn't a child of the sprite and has to be taken out of the space here.
    leavePlay();
    Sprite::dispose();
}
