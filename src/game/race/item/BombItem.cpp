/*
 * Keeps a pooled bomb on the ground until something touches it or a reset comes. Laying it goes
 * through the base's entry into play; a hit shows the blast, then takes it out and back to the
 * pool.
 */
#include "game/race/item/BombItem.h"

#include "engine/display/Image.h"
#include "game/data/car/CarsData.h"
#include "game/gfx/data/GFXStorage.h"
#include "game/race/RaceValues.h"
#include "game/race/item/ItemsData.h"
#include "game/race/physics/BodyData.h"
#include "game/race/physics/CbTypes.h"

BombItem::BombItem()
    : WeaponItem(createSensor(physics::BodyType::Static), CbTypes::BOMB_ITEM, ItemsData::BOMB) {
    addChild(GFXStorage::makeImage("bomb", CarsData::pivots));
}

void BombItem::create() {
    RaceValues::reseted.push_back(sharedFrom(this));
}

void BombItem::put(Car* owner, double x, double y, double r) {
    if (!parent()) moveBelowCars();
    enterPlay(owner, {x, y}, r, "bomb_start");
}

void BombItem::onHit() {
    showBlast();
    retire();
}

void BombItem::reset() {
    // A set processObject marks a bomb that a level spot holds and lays again itself.
    const bool heldByLevel = static_cast<bool>(userData(*body).processObject);
    if (!heldByLevel) retire();
}

void BombItem::retire() {
    leavePlay();
    returnToPool();
}
