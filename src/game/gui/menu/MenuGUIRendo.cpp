/*
 * Builds the menu from back to front, placing most of it by a layout record whose points are
 * relative to the screen's centre: landscape, title and sun, cars with dust, then the buttons.
 * From then on a frame handler keeps the cars moving. The popups are made on demand and only
 * signal what the player wants; this view opens and discards them in answer.
 */
#include "game/gui/menu/MenuGUIRendo.h"

#include "engine/assets/AssetManager.h"
#include "engine/display/Stage.h"
#include "engine/formats/Amf3.h"
#include "engine/formats/ContentError.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/Armature.h"
#include "game/GameConfig.h"
#include "game/gui/Armatures.h"
#include "game/gui/Widgets.h"
#include "game/gui/menu/CloudGUI.h"
#include "game/gui/menu/CreditsGUI.h"
#include "game/gui/menu/OptionsGUI.h"

namespace {

constexpr const char* RECORD = "menu";

/// Where the record comes from, for messages.
std::string recordFile() {
    return GameConfig::artPath(std::string("menu/") + RECORD + ".data");
}

constexpr Color SKY_BLUE = 0x2A9BE3;
constexpr int CLOUD_COUNT = 6;
constexpr double CAR_SPEED = 0.5;
constexpr Vec2 DUST_OFFSET{0, 64};

// A point without a numeric x or y ends the construction with an error that names the table and
// the entry, so a gap in the record can't pass as a position.
Vec2 pointOf(const Value& record, const std::string& table, const std::string& name) {
    const Value& point = record[table][name];
    const auto x = point["x"].number(), y = point["y"].number();
    if (!x || !y) throw ContentError(recordFile(), "no " + table + " entry for " + name);
    return {*x, *y};
}

// The object needs an entry under its name in both tables, "pivots" and "layout".
void layOut(DisplayObject& object, const Value& record, const std::string& name) {
    object.setName(name);
    object.setPivot(pointOf(record, "pivots", name));
    object.setPosition(pointOf(record, "layout", name));
}

}  // namespace

MenuGUIRendo::MenuGUIRendo(AssetManager& theAssets) : assets(theAssets) {
    const Value record = Amf3::read(assets.requireByteArray(RECORD), recordFile());
    // The bytes are needed only once. Another view on the same group needs them loaded again.
    assets.removeByteArray(RECORD);

    Widgets::centreOnStage(*this);
    showLandscape(record);
    for (const char* name : {"title", "sun"}) {
        const auto picture = add<Image>(assets.requireTexture(name));
        layOut(*picture, record, name);
        picture->setTouchable(false);
    }
    showDBAnimation(record);

    play_btn = add<Button>(assets.requireTexture("play_btn"));
    layOut(*play_btn, record, "play_btn");
    Widgets::button(*this, assets, "sett_btn",
                    pointOf(record, "layout", "sett_btn") + Vec2{GameConfig::GUI_DX, 0},
                    {this, &MenuGUIRendo::showOptions});
}

void MenuGUIRendo::showLandscape(const Value& record) {
    const auto sky = add<Quad>(GameConfig::GAME_W, GameConfig::GAME_H, SKY_BLUE);
    DisplayFactory::pivotToCenter(*sky);
    sky->setTouchable(false);
    for (int i = 0; i < CLOUD_COUNT; ++i) add<CloudGUI>(assets.requireTexture("cloud"));

    // The picture is as wide as a texture can be; its mirror images fill a wider screen.
    const TexturePtr background = assets.requireTexture("menu_bg");
    // The middle picture comes first and is drawn in any case; the loop then ends at once if it
    // covers the screen. Otherwise the flipped copies stand one picture width to either side, so
    // that equal edges meet at the seams. This relies on a pivot in the picture's horizontal
    // middle.
    for (const int side : {0, -1, 1}) {
        if (side != 0 && background->width() >= GameConfig::GAME_W) break;
        const auto picture = add<Image>(background);
        picture->setPivot(pointOf(record, "pivots", "menu_bg"));
        picture->setX(side * background->width());
        if (side != 0) picture->setScaleX(-1);
    }
}

void MenuGUIRendo::showDBAnimation(const Value& record) {
    const auto dust = std::make_shared<ParticleSystem>(ParticleOptions::fromXml(
        assets.requireXml("particle"), assets.requireTexture("particle"), "particle"));
    // The order is the drawing order, and the last car also gets the dust. Reordering the names
    // would move the dust to another car.
    for (const char* name : {"car1", "car3", "car2"}) {
        cars.push_back(Armatures::build(assets, name, "skeleton", "texture"));
        cars.back()->setPosition(pointOf(record, "layout", name));
        addChild(cars.back());
    }
    // Inserted at the index of car2, which puts the dust right behind that car and in front of the
    // other two.
    addChildAt(dust, childIndex(cars.back().get()));
    dust->setPosition(cars.back()->position() + DUST_OFFSET);
    dust->start(ParticleSystem::ENDLESS);
    Stage::instance().enterFrameSignal.add({this, &MenuGUIRendo::onDBEnterFrame});
}

void MenuGUIRendo::onDBEnterFrame(double seconds) {
    for (const auto& car : cars) car->advanceTime(CAR_SPEED * seconds);
}

void MenuGUIRendo::showOptions() {
    // Drops a popup that is still open, so there is at most one of its kind.
    discard(optionsGUI);
    optionsGUI = add<OptionsGUI>(assets);
    optionsGUI->closeSignal.add({this, [this] { discard(optionsGUI); }});
    optionsGUI->creditsSignal.add({this, &MenuGUIRendo::showCredits});
}

void MenuGUIRendo::showCredits() {
    discard(creditsGUI);
    creditsGUI = add<CreditsGUI>(assets);
    creditsGUI->closeSignal.add({this, [this] { discard(creditsGUI); }});
}

void MenuGUIRendo::setParent(Sprite& parent) {
    parent.addChild(sharedFrom(this));
}

void MenuGUIRendo::setPlayCallback(Callback<> callback) {
    // Adds to the button's signal and replaces nothing, so a second call would leave both
    // callbacks in place.
    play_btn->triggeredSignal.add(std::move(callback));
}

void MenuGUIRendo::dispose() {
    Sprite::dispose();
    removeFromParent();
}
