/*
 * Holds one bomb for a level spot and lays it at creation and on each reset.
 */
#include "game/race/obj/BombObject.h"

#include "game/race/RaceValues.h"
#include "game/race/item/BombItem.h"
#include "game/race/physics/BodyData.h"

void BombObject::create(const BombRecord& obj) {
    place = obj;
    RaceValues::reseted.push_back(sharedFrom(this));
    reset();
}

void BombObject::reset() {
    // A bomb still held is simply laid again.
    if (!bomb) {
        bomb = BombItem::get();
        userData(*bomb->body).playerOnly = true;
        userData(*bomb->body).processObject = {this, &BombObject::release};
    }
    bomb->put(nullptr, place.x, place.y, toRadians(place.rotation));
}

void BombObject::release() {
    if (!bomb) return;
    // The bomb may next serve a car, so the level's marks must come off.
    userData(*bomb->body).playerOnly = false;
    userData(*bomb->body).processObject = nullptr;
    bomb = nullptr;
}
