/*
 * Keeps one full-screen cover that is loaded once and then shown and hidden again and again. init
 * lays down the black ground and the text and starts the first load; onLoaded adds the scene and
 * the car when they arrive. show needs init to have run, since it uses the scene sprite and the
 * asset manager made there. While the cover is active, the stage's frame signal drives the dots,
 * the road and the car. Both fades share one tween.
 */
#include "game/gui/GUIPreloader.h"

#include "engine/app/Log.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Gradient.h"
#include "engine/display/Stage.h"
#include "engine/skeleton/Armature.h"
#include "game/GameConfig.h"
#include "game/data/Inventory.h"
#include "game/gui/Armatures.h"
#include "game/gui/RollingRoad.h"
#include "game/gui/Widgets.h"

namespace {

constexpr double FADE_TIME = 0.25;
constexpr int CAR_OF_A_NEW_PLAYER = 13;
constexpr double SCENE_BELOW_STAGE_CENTRE = 50;
// Both from the scene's centre.
constexpr double BACKGROUND_BELOW_CENTRE = 100;
constexpr double ROAD_BELOW_CENTRE = 14;

// On a stage 640 high, the road's offset of 14 gives y = 320 + 50 + 14 = 384.
Vec2 sceneCentre(double below) {
    return {GameConfig::GAME_W / 2, GameConfig::GAME_H / 2 + SCENE_BELOW_STAGE_CENTRE + below};
}

}  // namespace

GUIPreloader& GUIPreloader::instance() {
    // Held by a shared pointer because show hands shared ownership to the stage; this reference
    // keeps the cover alive after hide removes it.
    static const auto cover = std::make_shared<GUIPreloader>();
    return *cover;
}

// Defined here, where AssetManager is a complete type, as the unique_ptr to it requires.
GUIPreloader::GUIPreloader() = default;
GUIPreloader::~GUIPreloader() = default;

void GUIPreloader::init() {
    if (dbAssets) return;
    add<Quad>(GameConfig::GAME_W, GameConfig::GAME_H, 0x000000);
    animationsSprite = add<Sprite>();
    const Rect textBox{GameConfig::GAME_W / 2 - 56, GameConfig::GAME_H - 70, 160, 44};
    tf = Widgets::label(*this, textBox, LoadingDots::TEXT, 30, 0xFFFFFF, HAlign::Left);

    dbCardId = Inventory::instance().selectedCar(CAR_OF_A_NEW_PLAYER);
    dbAssets = std::make_unique<AssetManager>(GameConfig::scaleFactor);
    for (const std::string file : {"texture.xml", "texture.png", "loader_bg.png", "skeleton.xml"}) {
        dbAssets->enqueue(GameConfig::artPath("garage_gui/" + file));
    }
    loadCar();
}

// In init the car's files join the four shared ones in a single load; after a swap only the car's
// are queued.
void GUIPreloader::loadCar() {
    Armatures::enqueueCar(*dbAssets, dbCardId);
    dbAssets->load({this, &GUIPreloader::onLoaded});
}

void GUIPreloader::onLoaded() {
    // A null `road` means that the scene is not built yet, so later loads leave it alone.
    if (!road) buildScene();
    // The car may have been swapped again while this one was loading.
    if (!car && Armatures::hasCar(*dbAssets, dbCardId)) {
        car = Armatures::buildCar(*dbAssets, dbCardId);
        car->setPosition(road->position());
        animationsSprite->addChild(car);
    }
    readySignal.notify();
}

void GUIPreloader::buildScene() {
    const auto background = animationsSprite->add<Image>(dbAssets->requireTexture("loader_bg"));
    // The pivot is the middle of the bottom edge, so the position below sets where the picture
    // ends.
    background->setPivot(background->width() / 2, background->height());
    background->setPosition(sceneCentre(BACKGROUND_BELOW_CENTRE));

    road = animationsSprite->add<RollingRoad>(*dbAssets);
    road->setPosition(sceneCentre(ROAD_BELOW_CENTRE));

    // The gradient is clear up to 228/255, about 0.89 of the way out, and then turns black, which
    // hides the picture's edges. The car is added later and so lies above it.
    const Rect area = background->bounds().inflated(2);
    const auto hole = animationsSprite->add<Image>(Gradient::radial(
        area.width, area.height, {{0x000000, 0, 0}, {0x000000, 0, 228 / 255.0}, {0x000000, 1, 1}}));
    hole->setPosition(area.x, area.y);
}

void GUIPreloader::show(bool animated, Callback<> onCovered, int carId) {
    // A call that is ignored here neither runs `onCovered` nor changes the car.
    if (isActive) return;
    isActive = true;
    Stage& stage = Stage::instance();
    // Index 1 is above the black ground and below the text.
    addChildAt(animationsSprite, 1);
    stage.addChild(sharedFrom(this));
    setTouchable(true);

    if (carId > 0 && carId != dbCardId) {
        // The old car has to go first, since onLoaded builds one only while `car` is null.
        discard(car);
        // The exchange stores the new id and passes on the old one: going from 13 to 5 removes the
        // files of 13.
        Armatures::removeCar(*dbAssets, std::exchange(dbCardId, carId));
        loadCar();
    }
    // A fade-out may still be running, and its end would take the cover off the stage again.
    tween.cancel();
    setAlpha(animated ? 0 : 1);
    if (animated) {
        stage.juggler().add(
            &tween.reset(this, FADE_TIME).fadeTo(1).onComplete(std::move(onCovered)));
    }
    stage.enterFrameSignal.add({this, &GUIPreloader::onFrame});
}

void GUIPreloader::hide(bool animated) {
    Stage& stage = Stage::instance();
    isActive = false;
    setTouchable(false);
    // The scene stands still during the fade-out, as nothing advances it from here on.
    stage.enterFrameSignal.removeAllOf(this);
    tween.cancel();
    if (!animated) return removeFromParent();
    tween.reset(this, FADE_TIME).fadeTo(0).onComplete({this, [this] { removeFromParent(); }});
    stage.juggler().add(&tween);
}

void GUIPreloader::onFrame(double seconds) {
    tf->setText(dots.advance(seconds));
    updateArmatures(seconds);
}

// The road and the car may both be null while their art is loading. An exception from the car is
// logged and goes no further, so a faulty animation does not stop the frame.
void GUIPreloader::updateArmatures(double seconds) {
    if (road) road->advanceTime(seconds);
    try {
        if (car) car->advanceTime(seconds);
    } catch (const std::exception& error) {
        Log::warn("GUIPreloader::updateArmatures>>", error.what());
    }
}
