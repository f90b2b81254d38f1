/*
 * Links the booster panel to the inventory and the race's pause. A tap takes a booster from stock
 * if it can; otherwise it may pause the race and ask about buying, and the answer ends that pause.
 */
#include "game/gui/ingame/booster/BoosterChoice.h"

#include "game/data/Inventory.h"
#include "game/gui/HintGUI.h"
#include "game/gui/ingame/HudHints.h"
#include "game/gui/ingame/booster/BoosterBuyGUIRendo.h"

namespace ingame {

void BoosterChoice::open() {
    // A panel left open is replaced, not doubled.
    close();
    panel = layer.add<BoosterBuyGUIRendo>(true);
    panel->boosterTouchSignal.add({this, &BoosterChoice::onTouch});
    panel->boosterConfirmSignal.add({this, &BoosterChoice::onConfirm});
    panel->boosterRejectSignal.add({this, &BoosterChoice::onReject});
}

void BoosterChoice::close() {
    discard(panel);
}

bool BoosterChoice::take(int id) {
    if (!Inventory::instance().useBooster(id, false)) return false;
    panel->checkItem(id);
    return true;
}

void BoosterChoice::onTouch(int id) {
    if (id == Boosters::BOOST_ID) {
        // Lets the race go on by itself, so an open question must not toggle the pause after it.
        if (hints.isOpen()) panel->hideConfirm();
        hints.satisfy(HintGUI::BOOSTER);
    }
    // The question appears only when the stock gave nothing and the diamonds cover the price;
    // exactly the price is enough.
    if (take(id) || Inventory::instance().diamonds < Boosters::PRICES[id]) return;
    panel->showConfirmGUI(id);
    pauseSignal.dispatch(true, false);
}

void BoosterChoice::onConfirm(int id) {
    panel->hideConfirm();
    if (Inventory::instance().addBooster(id)) take(id);
    // False toggles, so this relies on the pause made in onTouch.
    pauseSignal.dispatch(false, false);
}

void BoosterChoice::onReject() {
    panel->hideConfirm();
    pauseSignal.dispatch(false, true);
}

}  // namespace ingame
