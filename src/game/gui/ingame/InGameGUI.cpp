/*
 * Ties the race's HUD together: it owns the counters, messages and windows, and passes the
 * player's choices to the race as signals. The race calls setup at each start and update at each
 * step, which moves the messages' clock and reads the car's item. Pausing makes a round trip: a
 * button or window only dispatches pauseSignal, and the window appears or goes when pause is
 * called. Windows are built on first use and then kept.
 */
#include "game/gui/ingame/InGameGUI.h"

#include "engine/app/App.h"
#include "game/GameData.h"
#include "game/gui/ingame/ItemGetMessage.h"
#include "game/gui/ingame/LightsGUIRendo.h"
#include "game/gui/ingame/Minimap.h"
#include "game/gui/ingame/ObjectivesGUI.h"
#include "game/gui/ingame/PauseGUIRendo.h"
#include "game/gui/ingame/booster/BoosterBuyGUIRendo.h"
#include "game/race/car/RaceCars.h"
#include "game/race/item/ItemsData.h"
#include "utils/StrUtils.h"

namespace {

constexpr double OBJECTIVES_TIME = 5;
constexpr std::string_view TIMER_PREFIX = "Timeleft: ";
constexpr Rect TIMER_BOX{-150, -206, 300, 40};
constexpr Rect COINS_BOX{-132, -20, 110, 40};  // from the coin

std::shared_ptr<TextField> counter(Sprite& parent, const Rect& box, HAlign align) {
    auto text = Widgets::label(parent, box, "0", 0, 0xFFFFFF, align);
    text->setFont(AssetsData::DEFAULT_FONT_NAME, 32);
    return text;
}

}  // namespace

// The player's car must exist before the HUD is built, and the reference stays bound to that car.
InGameGUI::InGameGUI() : car(*RaceCars::instance().car) {
    Widgets::centreOnStage(*this);
    itemMessage = add<ItemGetMessage>(clock);
    hitMessage = add<HudMessage>(clock, "item_msg_anim");
    minimap = add<Minimap>();
    stuntMessage = add<HudMessage>(clock, "flip_anim");
    addCounters();

    controls.pause->triggeredSignal.add({this, [this] { onGUISignal(WindowAction::PAUSE); }});
    hints.satisfiedSignal.add({this, [this] { hintHideCallback(); }});
    results.signal.add({this, &InGameGUI::onGUISignal});
    // The first flag tells a pause forced by the app's deactivation from one that the player
    // chose, which sends false.
    App::instance().deactivateSignal.add({this, [this] { pauseSignal.dispatch(true, true); }});
}

void InGameGUI::addCounters() {
    const Vec2 coin = HudArt::whole(HudArt::position("coin_gui")) + Vec2{HudArt::wideShift(), 0};
    HudArt::image(*this, "coin_gui", coin);
    coinsText = counter(*this, COINS_BOX, HAlign::Right);
    // The box is relative to the coin, so adding the coin's position places it: its right edge,
    // -132 + 110 = -22, lies 22 left of the coin even on a wide stage.
    coinsText->setPosition(coinsText->position() + coin);
    coinsText->setName("coins");
    timerText = counter(*this, TIMER_BOX, HAlign::Center);
    timerText->setVisible(GameData::isBonusLevel());
}

// Also brings a used HUD back to its starting state: an open hint, the results and the pause
// window are closed.
void InGameGUI::setup(bool lights, bool objectives) {
    hints.hide();
    if (lights) {
        if (!startLights) startLights = std::make_shared<LightsGUIRendo>();
        addChild(startLights);
        startLights->show();
    } else if (startLights) {
        // Taken off the stage but kept, so that a later start with lights can show the same
        // object.
        startLights->removeFromParent();
    }
    objectivesTime = objectives ? OBJECTIVES_TIME : 0;
    if (objectives && !objectivesPanel) objectivesPanel = add<ObjectivesGUI>();
    results.close();
    pause(false);
}

void InGameGUI::update(double step) {
    // The countdown stands still during a pause. The panel goes in the step that reaches zero,
    // after which this condition is false and the discard is not repeated.
    if (objectivesTime > 0 && !paused) {
        objectivesTime -= step;
        if (objectivesTime <= 0) discard(objectivesPanel);
    }
    controls.showItem(car.itemId);
    minimap->update();
    clock.advanceTime(step);
}

void InGameGUI::setTimer(double levelTime) {
    // The line keeps its room from frame to frame.
    timerLine.assign(timerText->visible() ? TIMER_PREFIX : "");
    timerText->setText(timerLine.append(StrUtils::formatTime_MM_SS(levelTime)));
}

void InGameGUI::updateCoins(int value) {
    coinsText->setText(std::to_string(value));
}

void InGameGUI::pause(bool value) {
    paused = value;
    if (value && !pauseWindow) {
        pauseWindow = std::make_shared<PauseGUIRendo>();
        pauseWindow->signal.add({this, &InGameGUI::onGUISignal});
    }
    if (value) {
        // The window may be off the stage since the last pause; the shared pointer has kept it
        // alive.
        addChild(pauseWindow);
    } else if (pauseWindow) {
        pauseWindow->removeFromParent();
    }
}

void InGameGUI::showItem(int type) {
    itemMessage->show(type);
}

void InGameGUI::showStunt(int type, int amount) {
    if (type == PlayerCar::BACK_FLIP || type == PlayerCar::FRONT_FLIP) {
        // Frames count from 0, so a single flip shows frame 0 and a double one frame 1. Other
        // stunts show nothing.
        stuntMessage->show(amount - 1);
    }
}

void InGameGUI::showItemHit(int type) {
    // The position in this array is the frame number, so its order must follow the frames of
    // item_msg_anim: a bomb gives 1 and a sheep 3.
    constexpr std::array BY_FRAME{ItemsData::TRAP, ItemsData::BOMB, ItemsData::MISSILE,
                                  ItemsData::SHEEP};
    const auto found = std::ranges::find(BY_FRAME, type);
    // A type that is not listed falls back to frame 0, the same as a trap.
    hitMessage->show(found == BY_FRAME.end() ? 0 : static_cast<int>(found - BY_FRAME.begin()));
}

void InGameGUI::markBooster() {
    if (boosters.panel) boosters.panel->markItem();
}

void InGameGUI::updateLights(double time) {
    // The lights exist only once a setup has asked for them.
    if (startLights) startLights->updateTime(time);
}

void InGameGUI::onGUISignal(WindowAction action) {
    switch (action) {
        case WindowAction::RESTART:
            return restartSignal.notify();
        case WindowAction::CLOSE:
            return closeSignal.notify();
        case WindowAction::PAUSE:
            return pauseSignal.dispatch(false, true);
    }
}

void InGameGUI::dispose() {
    // Comes first because it moves raised controls back within this sprite, whose children must
    // still be there.
    hints.hide();
    // The clock holds plain pointers to the messages' tweens, so it is emptied before the messages
    // are disposed of.
    clock.purge();
    // The lights and the pause window may be off the stage, where disposing of this sprite's
    // children would not reach them.
    discard(startLights);
    discard(pauseWindow);
    closeSignal.removeAll();
    restartSignal.removeAll();
    pauseSignal.removeAll();
    Sprite::dispose();
}
