/*
 * Stacks the level carousel over the progress strip and the two race buttons, and turns touches
 * into the state's two callbacks. A level chosen in the carousel goes out through the select
 * callback and moves the strip's marker, while either race button selects its level first and then
 * starts the race, so the state knows the level before the race begins. The bonus button follows a
 * cycle: checkBonus opens it or notes when the next bonus level is due, and a frame handler counts
 * down to that moment and checks again.
 */
#include "game/gui/levelmap/LevelMapGUIRendo.h"

#include <limits>

#include "engine/app/Clock.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Stage.h"
#include "game/GameConfig.h"
#include "game/GameData.h"
#include "game/gui/Widgets.h"
#include "game/gui/levelmap/BonusWait.h"
#include "game/gui/levelmap/NavigatorGUIRendo.h"
#include "game/gui/levelmap/ProgressBarGUIRendo.h"
#include "utils/StrUtils.h"

namespace {

// From the screen's centre. The cards stand midway between the top bar and the strip.
constexpr double CAROUSEL_Y = -34;
constexpr double STRIP_TOP = 135;
constexpr double PROGRESS_Y = 154;
constexpr Vec2 BONUS_BUTTON{-66, 196};
constexpr Vec2 QUICK_BUTTON{66, 196};
constexpr Rect BONUS_TEXT{BONUS_BUTTON.x - 70, 220, 140, 17};

/// What the progress strip needs with its marker beyond the last level.
constexpr double PROGRESS_ROOM = 624;
constexpr int FIRST_BONUS_LEVEL = 5;
constexpr Color AVAILABLE_COLOR = 0x6ADAFF;

}  // namespace

LevelMapGUIRendo::LevelMapGUIRendo(AssetManager& assets) {
    // Must come before the children are built, since the carousel and the strip read it. With 0,
    // every card would be locked and the marker would stand one step left of the first point.
    GameData::maxLevelId = std::max(GameData::maxLevelId, 1);
    Widgets::centreOnStage(*this);
    Widgets::band(*this, assets, GameConfig::GAME_H / 2, STRIP_TOP);
    Widgets::button(*this, assets, "quick_btn", QUICK_BUTTON,
                    {this, &LevelMapGUIRendo::onQuickRaceTriggered});
    bonus_btn = Widgets::button(*this, assets, "bonus_btn", BONUS_BUTTON,
                                {this, &LevelMapGUIRendo::onBonusRaceTriggered});

    progressBar = add<ProgressBarGUIRendo>(assets);
    progressBar->setPivot(ProgressBarGUIRendo::WIDTH / 2, 0);
    progressBar->setY(PROGRESS_Y);
    progressBar->setScale(std::min(1.0, GameConfig::GAME_W / PROGRESS_ROOM));

    itemsNavigator = add<NavigatorGUIRendo>(assets);
    itemsNavigator->setY(CAROUSEL_Y);
    itemsNavigator->selectSignal.add({this, &LevelMapGUIRendo::onLevelItemTouch});

    bonus_tf = Widgets::label(*this, BONUS_TEXT, "", 12);
    checkBonus();
}

void LevelMapGUIRendo::setParent(Sprite& parent) {
    parent.addChild(sharedFrom(this));
}

void LevelMapGUIRendo::setSelectCallback(Callback<const std::string&> callback) {
    selectCallback = std::move(callback);
    selectCallback(std::to_string(GameData::maxLevelId));
}

void LevelMapGUIRendo::setRaceCallback(Callback<> callback) {
    raceCallback = std::move(callback);
}

void LevelMapGUIRendo::dispose() {
    Sprite::dispose();
    removeFromParent();
}

// Compares with the level in GameData and not with the last touch, because a locked card can be
// moved to the middle without being selected.
bool LevelMapGUIRendo::isCurrentMap() {
    if (itemsNavigator->currentId() == GameData::mapNumber()) return true;
    itemsNavigator->showItem(GameData::mapNumber());
    return false;
}

void LevelMapGUIRendo::onLevelItemTouch(int id) {
    selectCallback(std::to_string(id));
    progressBar->update(id);
}

void LevelMapGUIRendo::onQuickRaceTriggered() {
    selectCallback(GameConfig::QUICK_RACE);
    raceCallback();
}

void LevelMapGUIRendo::onBonusRaceTriggered() {
    selectCallback(std::to_string(bonusId));
    raceCallback();
}

// Goes down from the highest unlocked level, so the highest bonus level that is ready wins. If 5
// and 10 were bonus levels and only 5 were ready, 10 would merely lower soonestMs and 5 would be
// offered.
void LevelMapGUIRendo::checkBonus() {
    if (GameData::maxLevelId < FIRST_BONUS_LEVEL) {
        bonus_tf->setText("available after 4 race");
        return setBonusAvailable(false);
    }

    double soonestMs = std::numeric_limits<double>::max();
    for (int id = std::min(GameData::maxLevelId, GameConfig::LEVELS_COUNT); id > 0; --id) {
        if (!GameConfig::isBonus(id)) continue;
        const auto waitMs = BonusWait::left(id);
        if (!waitMs) {
            bonusId = id;
            bonus_tf->setText("available now!");
            return setBonusAvailable(true);
        }
        soonestMs = std::min(soonestMs, *waitMs);
    }
    setBonusAvailable(false);
    // A fixed moment, so uneven frames add no error: a wait of 5000 ms noted at 2000 is due at
    // 7000, and at 4500 the label shows 2.5 seconds.
    bonusDueMs = Clock::runTimeMs() + soonestMs;
    Stage::instance().enterFrameSignal.add({this, &LevelMapGUIRendo::onBonusTimer});
}

void LevelMapGUIRendo::setBonusAvailable(bool available) {
    bonus_tf->setColor(available ? AVAILABLE_COLOR : 0xFFFFFF);
    bonus_btn->setTouchable(available);
    Widgets::setGrey(*bonus_btn, !available);
    if (available) Stage::instance().enterFrameSignal.removeAllOf(this);
}

void LevelMapGUIRendo::onBonusTimer() {
    const double leftMs = bonusDueMs - Clock::runTimeMs();
    // Asks for the waits afresh at zero, which also sets bonusId.
    if (leftMs <= 0) return checkBonus();
    bonus_tf->setText("available in: " + StrUtils::formatTime_HH_MM_SS(leftMs / 1000));
}
