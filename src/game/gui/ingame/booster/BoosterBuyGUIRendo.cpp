/*
 * Lays out a tile for each booster and a hidden-or-shown question below them, and passes taps on
 * as signals carrying the booster's id. It changes no stock itself: its owner answers by calling
 * showConfirmGUI, hideConfirm or checkItem.
 */
#include "game/gui/ingame/booster/BoosterBuyGUIRendo.h"

#include "game/gui/BuyConfirmGUIRendo.h"
#include "game/gui/ingame/HudArt.h"
#include "game/gui/ingame/booster/BoosterBuyItemRendo.h"

namespace ingame {
namespace {

constexpr Rect PANEL{-144, -90, 288, 96};
constexpr double TITLE_BAND = 31;
constexpr double TILE_GAP = 3;

}  // namespace

BoosterBuyGUIRendo::BoosterBuyGUIRendo(bool checkable) {
    Widgets::drawRim(HudArt::backdrop(*this, PANEL, {PANEL.y + TITLE_BAND, PANEL.bottom()}), PANEL);
    Widgets::label(*this, {PANEL.x, PANEL.y, PANEL.width, TITLE_BAND}, "Select your booster");
    for (int id = 0; id < Boosters::COUNT; ++id) {
        const auto tile = items[id] = add<BoosterBuyItemRendo>(id, checkable);
        // Tiles are 93 apart: ids 0, 1 and 2 start at x -138, -45 and 48, and the last of these
        // ends at 138, 6 short of the panel's edge.
        tile->setPosition(PANEL.x + 2 * TILE_GAP + id * (BoosterBuyItemRendo::WIDTH + TILE_GAP),
                          PANEL.y + TITLE_BAND + 5);
        tile->onTouchBegan({this, [this, id] { boosterTouchSignal.dispatch(id); }});
    }
    confirmGUI = add<BuyConfirmGUIRendo>(HudArt::assets());
    confirmGUI->setY(PANEL.bottom() + 10 + BuyConfirmGUIRendo::HEIGHT / 2);
    // The id is read at the moment of the tap, so the answer concerns the booster last given to
    // showConfirmGUI.
    confirmGUI->yesSignal.add({this, [this] { boosterConfirmSignal.dispatch(currentBoostId); }});
    confirmGUI->noSignal.add({this, [this] { boosterRejectSignal.notify(); }});
}

void BoosterBuyGUIRendo::showConfirmGUI(int id) {
    currentBoostId = id;
    confirmGUI->show(std::string("Buy ") + Boosters::LABELS[id] + "?",
                     std::to_string(Boosters::PRICES[id]));
}

void BoosterBuyGUIRendo::hideConfirm() {
    confirmGUI->hide();
}

void BoosterBuyGUIRendo::checkItem(int id) {
    items[id]->check(true);
}

void BoosterBuyGUIRendo::markItem() {
    items[Boosters::BOOST_ID]->mark();
}

bool BoosterBuyGUIRendo::offersNitro() const {
    // A tile stops being touchable once it is checked, so this turns false when nitro has been
    // taken.
    return items[Boosters::BOOST_ID]->touchable();
}

void BoosterBuyGUIRendo::dispose() {
    boosterTouchSignal.removeAll();
    boosterConfirmSignal.removeAll();
    boosterRejectSignal.removeAll();
    Sprite::dispose();
}

}  // namespace ingame
