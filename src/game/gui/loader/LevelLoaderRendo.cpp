/*
 * Shows the preloader's animations over black, with a status line below and tips above. show()
 * puts the shared animations into the scene and starts the frame handler, which also drives them,
 * and hide() stops it. The status line has two modes, told apart by pulse: without one the handler
 * writes the moving dots, and after log() it scales the given text until show() resets it.
 */
#include "game/gui/loader/LevelLoaderRendo.h"

#include "engine/display/Stage.h"
#include "game/GameConfig.h"
#include "game/GameData.h"
#include "game/data/Boosters.h"
#include "game/gui/GUIPreloader.h"
#include "game/gui/ingame/HudArt.h"

namespace {

constexpr double SCENE_SCALE = 0.85;  // so that the tallest driver stays below the tips
constexpr double ITEM_SCALE = 0.45;
constexpr double BOOSTER_SCALE = 0.7;
constexpr double FIRST_ROW_Y = 51;
constexpr double ROW_HEIGHT = 33;
constexpr double PICTURE_STEP = 30;
constexpr double TEXT_X = -110;

/// The pictures stand in a row that ends at the text.
void addTip(Sprite& tips, int row, std::initializer_list<const char*> pictures, double scale,
            const std::string& text) {
    const double y = FIRST_ROW_Y + row * ROW_HEIGHT;
    // The last picture is centred half a step left of the text for any count: one stands at -125,
    // two at -155 and -125.
    double x = TEXT_X - PICTURE_STEP * (static_cast<double>(pictures.size()) - 0.5);
    for (const char* name : pictures) {
        Widgets::picture(tips, HudArt::assets(), name, {x, y})->setScale(scale);
        x += PICTURE_STEP;
    }
    Widgets::label(tips, {TEXT_X, y - ROW_HEIGHT / 2, 294, ROW_HEIGHT}, " - " + text,
                   AssetsData::DEFAULT_FONT_SIZE - 2, 0xFFFFFF, HAlign::Left);
}

}  // namespace

LevelLoaderRendo::LevelLoaderRendo() {
    add<Quad>(GameConfig::GAME_W, GameConfig::GAME_H, 0x000000);
    scene = add<Sprite>();
    scene->setPivot(GameConfig::GAME_W / 2, GameConfig::GAME_H);
    // With the pivot and the position on the same point, the bottom centre of the screen, scaling
    // shrinks the scene towards the ground and leaves its feet in place.
    scene->setPosition(scene->pivot());
    scene->setScale(SCENE_SCALE);
    line = Widgets::label(*this, {0, 0, GameConfig::GAME_W, 48}, "", 32);
    // Lets the pulse swell the line from its middle.
    DisplayFactory::pivotToCenter(*line);
    line->setPosition(GameConfig::GAME_W / 2, GameConfig::GAME_H - 42);
    tips = add<Sprite>();
    tips->setX(GameConfig::GAME_W / 2);
    tips->setTouchable(false);
}

void LevelLoaderRendo::show() {
    dots = {};
    pulse.reset();
    // An earlier pulse may have left the line enlarged.
    line->setScale(1);
    line->setText("Level Loading...");
    scene->addChild(GUIPreloader::instance().animationsSprite);
    Stage::instance().enterFrameSignal.add({this, &LevelLoaderRendo::onFrame});
}

void LevelLoaderRendo::hide() {
    Stage::instance().enterFrameSignal.removeAllOf(this);
    removeFromParent();
}

// Bonus levels and even maps get the boosters, odd maps the items: map 4 explains boosters, map 3
// traps and attacks. The rows are added to what is already there, so clearTip() belongs between
// two calls.
void LevelLoaderRendo::showTips() {
    HudArt::topPanel(*tips, "Tips:");
    if (GameData::isBonusLevel() || GameData::mapNumber() % 2 == 0) {
        for (int id = 0; id < Boosters::COUNT; ++id) {
            addTip(*tips, id, {Boosters::ICONS[id]}, BOOSTER_SCALE, Boosters::LABELS[id]);
        }
        return;
    }
    addTip(*tips, 0, {"item_anim04"}, ITEM_SCALE, "Follow opponents and explode");
    addTip(*tips, 1, {"item_anim05"}, ITEM_SCALE, "Run and explode opponents");
    addTip(*tips, 2, {"item_anim01", "item_anim02"}, ITEM_SCALE, "Setup trap for opponents");
}

void LevelLoaderRendo::clearTip() {
    tips->removeChildren(true);
}

void LevelLoaderRendo::log(std::string_view text) {
    line->setText(text);
    // Starts from the phase that the dots had reached. They stand still while a pulse is set, so a
    // further log() starts from the same phase.
    pulse = Pulse{.swell = 0.2, .speed = 2, .timer = dots.phase()};
}

void LevelLoaderRendo::onFrame(double seconds) {
    GUIPreloader::instance().updateArmatures(seconds);
    if (pulse) {
        line->setScale(pulse->advance(seconds));
    } else {
        line->setText(dots.advance(seconds));
    }
}
