/*
 * Draws the garage's backdrop and swaps the viewed car on the rolling road. A change of car runs
 * from `showCar` through an optional slide out to `loadDBAnimation`, which goes on to
 * `showDBAnimation` at once if the files are cached and otherwise when the load ends. `carId`
 * holds the latest request, and late loads are checked against it. The armature and the road are
 * advanced only while the room is active, whereas the slides run on the stage's juggler.
 */
#include "game/gui/garage/GarageRoom.h"

#include "engine/app/Log.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Stage.h"
#include "engine/formats/ContentError.h"
#include "engine/skeleton/Armature.h"
#include "game/GameConfig.h"
#include "game/gui/Armatures.h"
#include "game/gui/RollingRoad.h"
#include "game/gui/Widgets.h"

namespace {
constexpr Vec2 CAR_POSITION{-142, 70};
constexpr double SLIDE_DISTANCE = 1000;
constexpr double SLIDE_TIME = 0.25;
}  // namespace

std::shared_ptr<GarageRoom> GarageRoom::getInstance(const AssetManager* assets) {
    auto room = current.lock();
    // `current` is a weak reference, so the caller must keep the result or the room is destroyed
    // at once.
    if (!room) current = room = std::make_shared<GarageRoom>(*assets);
    return room;
}

Vec2 GarageRoom::carPosition() {
    // Truncated to keep whole units: a `GUI_DX` of 45 moves the car 22 to the left, to x = -164.
    return {CAR_POSITION.x - std::trunc(GameConfig::GUI_DX / 2), CAR_POSITION.y};
}

GarageRoom::GarageRoom(const AssetManager& assets)
    : dbAssets(std::make_unique<AssetManager>(GameConfig::scaleFactor)) {
    dbAssets->setSkipsFailures(true);
    const auto background = Widgets::picture(*this, assets, "garage_bg", {});
    background->setScaleX(std::max(1.0, GameConfig::GAME_W / background->width()));

    const TexturePtr lamp = assets.requireTexture("garage_lamp");
    DisplayFactory::getImage(this, lamp, carPosition().x, carPosition().y)->setPivot(lamp->pivot());
    road = add<RollingRoad>(assets);
    road->setPosition(carPosition());
    carContainer = add<Sprite>();
    carContainer->setPosition(carPosition());
    carContainer->setTouchable(false);

    Widgets::centreOnStage(*this);
    Stage::instance().enterFrameSignal.add({this, &GarageRoom::onFrame});
}

// Defined here because destroying `dbAssets` needs the complete `AssetManager`, which the header
// only forward-declares.
GarageRoom::~GarageRoom() = default;

void GarageRoom::onFrame(double seconds) {
    if (!isActive) return;
    if (carArmature) carArmature->advanceTime(seconds);
    road->advanceTime(seconds);
}

void GarageRoom::showCar(int id) {
    // The new id is stored even though a slide or a load may be under way; whichever finishes
    // later reads it from `carId`.
    if (std::exchange(carId, id) == id) return;
    // Sent before the old car has left, so that listeners learn of the wait without the delay of
    // the slide.
    if (!Armatures::hasCar(*dbAssets, id)) wait();
    if (!carArmature) return loadDBAnimation();

    slide.reset(carArmature.get(), SLIDE_TIME).moveX(SLIDE_DISTANCE);
    slide.onComplete({this, &GarageRoom::loadDBAnimation});
    Stage::instance().juggler().add(&slide);
}

void GarageRoom::wait() {
    waiting = true;
    waitSignal.notify();
}

void GarageRoom::loadDBAnimation() {
    discard(carArmature);
    if (Armatures::hasCar(*dbAssets, carId)) {
        Log::debug("GarageRoom::loadDBAnimation>>DON'T load animation");
        return showDBAnimation();
    }
    wait();
    Armatures::enqueueCar(*dbAssets, carId);
    // Requests may overlap. After 3, 4 and 3 again, a load made for 4 is ignored, and a second one
    // for 3 finds the car already built.
    dbAssets->load({this, [this, loaded = carId] {
                        if (loaded == carId && !carArmature) showDBAnimation();
                    }});
}

void GarageRoom::showDBAnimation() {
    // Also when the shop has loaded the awaited car meanwhile, or a cached one has replaced it.
    if (std::exchange(waiting, false)) readySignal.notify();
    // The wait has ended by now, so a car that cannot be built is logged without leaving listeners
    // waiting.
    try {
        carArmature = Armatures::buildCar(*dbAssets, carId);
    } catch (const ContentError& error) {
        return Log::warn("GarageRoom::showDBAnimation>>", error.what());
    }
    carArmature->setName("car" + std::to_string(carId));
    carArmature->setX(-SLIDE_DISTANCE);
    carContainer->addChild(carArmature);
    Stage::instance().juggler().add(&slide.reset(carArmature.get(), SLIDE_TIME).moveX(0));
}

void GarageRoom::dispose() {
    // Cleared even if someone still holds this room, so that the next `getInstance` makes a new
    // one instead of returning a disposed one.
    if (current.lock().get() == this) current.reset();
    waitSignal.removeAll();
    readySignal.removeAll();
    dbAssets->dispose();
    Sprite::dispose();
}
