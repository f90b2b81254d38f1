/*
 * Runs a trap through two phases: lying in wait below the cars, then shut and shown above them. A
 * hit hands it to the race juggler, whose advanceTime calls play the closing clip and then count
 * down the display time. Reset ends either phase and returns the trap to its pool.
 */
#include "game/race/item/TrapItem.h"

#include "engine/display/Juggler.h"
#include "game/data/car/CarsData.h"
#include "game/gfx/data/GFXStorage.h"
#include "game/race/RaceValues.h"
#include "game/race/item/ItemsData.h"
#include "game/race/physics/CbTypes.h"
#include "game/sounds/RaceSounds.h"

namespace {

constexpr double FPS = 30;
constexpr double MAX_SFX_DIST = 640;

}  // namespace

TrapItem::TrapItem()
    : WeaponItem(createSensor(physics::BodyType::Static), CbTypes::TRAP_ITEM, ItemsData::TRAP),
      anim(GFXStorage::makeClip("trap_anim", FPS, CarsData::pivots)) {
    anim->setLoop(false);
    addChild(anim);
}

void TrapItem::create() {
    RaceValues::reseted.push_back(sharedFrom(this));
}

void TrapItem::put(Car* owner, double x, double y, double r) {
    anim->stop();
    moveBelowCars();
    enterPlay(owner, {x, y}, r, "trap_start");
}

void TrapItem::onHit() {
    // Without its body in the space the trap can't catch a second car while its picture lingers.
    body->setSpace(nullptr);
    moveAboveCars();
    anim->play();
    displayTimeLeft = ItemsData::TRAP_DISPLAY;
    RaceValues::raceJugler().add(this);
    RaceSounds::instance().playSnd("trap_catch", position(), MAX_SFX_DIST);
}

void TrapItem::advanceTime(double time) {
    // The display time starts to run once the clip is complete, so the closing isn't taken out of
    // it.
    if (!anim->isComplete()) {
        anim->advanceTime(time);
        return;
    }
    displayTimeLeft -= time;
    if (displayTimeLeft <= 0) reset();
}

void TrapItem::reset() {
    leavePlay();
    RaceValues::raceJugler().remove(this);
    returnToPool();
}
