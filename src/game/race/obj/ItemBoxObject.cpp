/*
 * Sets a static sensor in the world that offers an item to a car touching it. The physics callback
 * leads to `onTouch`, which draws from the box's weights and hands the result to the car. Cars
 * already served are listed in the body's user data, and `reset` empties that list for the next
 * race.
 */
#include "game/race/obj/ItemBoxObject.h"

#include <algorithm>

#include "engine/app/Random.h"
#include "engine/display/Image.h"
#include "game/data/car/CarsData.h"
#include "game/gfx/data/GFXStorage.h"
#include "game/race/RaceValues.h"
#include "game/race/car/Car.h"
#include "game/race/creator/LevelCreator.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/RacePhysics.h"
#include "game/race/view/RaceViewCurrent.h"

void ItemBoxObject::create(const ItemBoxRecord& obj) {
    body = LevelCreator::createRectBody(physics::BodyType::Static, Filters::SENSOR, true, obj);
    body->addTag(CbTypes::ITEM_BOX);
    userData(*body).collideCallback = {this, &ItemBoxObject::onTouch};
    body->setSpace(&RacePhysics::currentSpace());
    bot = obj.bot;
    weights = ItemWeights(obj.probably);

    addChild(GFXStorage::makeImage("item_box", CarsData::pivots));
    setPosition(obj.position());
    RaceViewCurrent::frontAnim.push_back(sharedFrom(this));
    RaceValues::reseted.push_back(sharedFrom(this));
}

void ItemBoxObject::onTouch(const Hit& hit) {
    Car& car = *hit.car;
    auto& served = userData(*body).collided;
    if ((car.isBot && !bot) || std::ranges::count(served, &car) > 0) return;
    // Bots, and cars with some shield left, draw from the other items.
    const int item = weights.pick(Random::next(), car.isBot || car.shield > 0);
    // Only an accepted item uses up the car's turn; after a refusal it may touch the box again and
    // draw anew.
    if (car.addItem(item)) served.push_back(&car);
}

void ItemBoxObject::reset() {
    userData(*body).collided.clear();
}

void ItemBoxObject::dispose() {
    clearUserData(*body);
    body->setSpace(nullptr);
    Sprite::dispose();
}
