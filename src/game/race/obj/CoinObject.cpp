/*
 * Shows a coin at its body's place and, once it is collected, either hides it at once or flies the
 * picture to the car. The body leaves the space on collection but keeps its position, from which a
 * reset restores the coin. During the flight the race juggler drives advanceTime, and hide ends
 * that.
 */
#include "game/race/obj/CoinObject.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Sprite.h"
#include "game/data/ObjectsData.h"
#include "game/gfx/data/GFXStorage.h"
#include "game/race/RaceValues.h"
#include "game/race/car/CarStats.h"
#include "game/race/creator/LevelCreator.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/RacePhysics.h"

void CoinObject::create(Sprite& container) {
    graphic = GFXStorage::makeImage("coin0");
    graphic->setVisible(false);
    container.addChild(graphic);
    body = LevelCreator::createCircleBody(physics::BodyType::Static, Filters::SENSOR, true, nullptr,
                                          ObjectsData::COIN_R);
    body->addTag(CbTypes::COIN);
    userData(*body).coinHandler = this;
}

void CoinObject::activate(const CoinRecord& params, bool isPermanent, Callback<> useCallback) {
    // The type starts at -1, so the first activation loads the art; a reused coin of the same type
    // skips it.
    if (type != params.type) {
        type = params.type;
        const std::string name = "coin" + std::to_string(type);
        graphic->setTexture(GFXStorage::getTexture(name));
        graphic->setPivot(GFXStorage::pivotOf(name).value_or(Vec2{}));
    }
    value = ObjectsData::COIN_VALUES.at(type);
    permanent = isPermanent;
    collectCallback = std::move(useCallback);
    body->setPosition(params.position());
    show();
}

void CoinObject::deactivate() {
    hide();
    collectCallback = nullptr;
    body->setSpace(nullptr);
}

void CoinObject::collect(std::weak_ptr<const physics::Body> chassis) {
    collectCallback();
    if (RaceValues::carStats && RaceValues::carStats->coin) ++RaceValues::carStats->counter;
    // Out of the space, the coin can't be touched again while it flies.
    body->setSpace(nullptr);

    target = std::move(chassis);
    const auto car = target.lock();
    if (car && (car->position() - body->position()).length() > MIN_DIST) {
        speed = START_SPEED;
        RaceValues::raceJugler().add(this);
    } else {
        graphic->setVisible(false);
    }
}

void CoinObject::advanceTime(double time) {
    const auto car = target.lock();
    // If the chassis is gone the way is zero, which takes the arrival branch and hides the coin.
    const Vec2 way = car ? car->position() - graphic->position() : Vec2{};
    if (way.length() <= MIN_DIST) {
        hide();
        return;
    }
    // The coin is more than 64 away here, so a step of at most 64 can't overshoot. At 60 updates a
    // second the first step is 1000 / 60, about 17.
    graphic->setPosition(graphic->position() + way.normalized() * std::min(speed * time, MIN_DIST));
    speed += ACCEL * time;
}

void CoinObject::reset() {
    if (!permanent) return;
    // Takes a coin caught in mid-flight off the juggler before show puts it back.
    hide();
    show();
}

void CoinObject::show() {
    graphic->setPosition(body->position());
    graphic->setVisible(true);
    body->setSpace(&RacePhysics::currentSpace());
}

void CoinObject::hide() {
    RaceValues::raceJugler().remove(this);
    graphic->setVisible(false);
}

void CoinObject::dispose() {
    cancelCallbacks();
    discard(graphic);
    body->setSpace(nullptr);
    clearUserData(*body);
    collectCallback = nullptr;
    pool.clear();
}
