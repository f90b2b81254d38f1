/*
 * Creates the buttons that the level's settings call for and connects them in two ways: holds ties
 * a button to a driving flag, and answers reports the touch so that HudHints can close the
 * matching hint. GameData::currentLevelData must be set before construction. Afterwards showItem
 * follows the car's item.
 */
#include "game/gui/ingame/HudControls.h"

#include "engine/display/MovieClip.h"
#include "game/GameData.h"
#include "game/gui/HintGUI.h"
#include "game/gui/ingame/HudArt.h"
#include "game/race/RaceValues.h"
#include "game/race/car/PlayerController.h"
#include "game/race/creator/LevelData.h"

HudControls::HudControls(Sprite& layer) {
    constexpr int LEFT = -1, RIGHT = 1;
    const auto pad = [&layer](const char* name, int side) {
        const Vec2 shift{side * HudArt::wideShift(), 0};
        // With a shift of 40, a right-hand button at 100.4 goes to 100 + 40 = 140, and a left-hand
        // one at -200 to -240.
        return HudArt::button(layer, name, HudArt::whole(HudArt::position(name)) + shift);
    };
    const LevelSettings& settings = GameData::currentLevelData->settings;

    pause = pad("pause_btn", LEFT);
    backTilt = pad("back_tilt_btn", LEFT);
    frontTilt = pad("front_tilt_btn", LEFT);
    holds(*backTilt, PlayerController::back_tilt);
    holds(*frontTilt, PlayerController::front_tilt);
    for (const auto& tilt : {backTilt, frontTilt}) {
        answers(*tilt, HintGUI::FLIP);
        // A hidden control is still built; HudHints::show makes it touchable when its hint opens.
        tilt->setTouchable(!RaceValues::hideTilt);
    }
    // No field keeps this button: its parent owns it, and no hint has to raise it.
    if (!settings.autoBoost) holds(*pad("boost_btn", RIGHT), PlayerController::boost);
    if (settings.brake) {
        brake = pad("brake_btn", RIGHT);
        holds(*brake, PlayerController::brake);
        answers(*brake, HintGUI::BRAKE);
        jump = pad("jump_btn", LEFT);
        holds(*jump, PlayerController::jump);
        answers(*jump, HintGUI::JUMP);
        jump->setTouchable(!RaceValues::hideJump);
    }

    useItem = pad("use_item_btn", RIGHT);
    answers(*useItem, HintGUI::ITEM);
    // The callback is looked up at the touch, so it may be assigned after construction.
    useItem->onTouchBegan({this, [this] { useItemCallback(); }});
    itemIcon = HudArt::frames(layer, "item_anim", useItem->position());
    itemIcon->setPivot(HudArt::whole(itemIcon->pivot()));
    showItem(-1);
}

void HudControls::showItem(int itemId) {
    // Item 0 is a real item, and its id is also its frame; a negative id means none.
    useItem->setVisible(itemId >= 0);
    itemIcon->setVisible(itemId >= 0);
    itemIcon->setCurrentFrame(itemId);
}

void HudControls::holds(Button& button, bool& flag) {
    button.touchSignal.add([&flag](const Touch& touch) {
        // A move leaves the flag as it is, so a sliding finger keeps the control held; the other
        // phases clear it unless the touch has just begun.
        if (!touch.moved()) flag = touch.began();
    });
}

void HudControls::answers(Button& button, int hint) {
    button.onTouchBegan({this, [this, hint] { touchedSignal.dispatch(hint); }});
}
