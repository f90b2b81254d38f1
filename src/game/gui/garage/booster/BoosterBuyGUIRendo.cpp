/*
 * Lays out the booster tiles and runs the question before a purchase. A touched tile only sends
 * its id; the owner then calls `showConfirmGUI`, and the answer comes back as a confirm or a
 * reject signal. The stock is not changed here, so the owner must call `update` after a purchase.
 */
#include "game/gui/garage/booster/BoosterBuyGUIRendo.h"

#include "game/gui/BuyConfirmGUIRendo.h"
#include "game/gui/garage/booster/BoosterBuyItemRendo.h"

namespace garage {

namespace {
constexpr double TILE_GAP = 6;
constexpr double QUESTION_TOP = 41;
}  // namespace

BoosterBuyGUIRendo::BoosterBuyGUIRendo(const AssetManager& assets) {
    for (int id = 0; id < Boosters::COUNT; ++id) {
        tiles[id] = add<BoosterBuyItemRendo>(id, assets);
        // Tiles stand 95 apart, so the one with id 2 starts at 190.
        tiles[id]->setX(id * (BoosterBuyItemRendo::WIDTH + TILE_GAP));
        tiles[id]->onTouchBegan({this, [this, id] { boosterTouchSignal.dispatch(id); }});
    }
    question = add<BuyConfirmGUIRendo>(assets);
    question->setPosition(BuyConfirmGUIRendo::WIDTH / 2,
                          QUESTION_TOP + BuyConfirmGUIRendo::HEIGHT / 2);
    question->yesSignal.add({this, [this] { onAnswer(true); }});
    question->noSignal.add({this, [this] { onAnswer(false); }});
}

void BoosterBuyGUIRendo::showConfirmGUI(int id) {
    // Kept because the question's answer carries no id.
    askedId = id;
    question->show(std::string("Buy ") + Boosters::LABELS.at(id) + "?",
                   std::to_string(Boosters::PRICES.at(id)));
}

void BoosterBuyGUIRendo::onAnswer(bool yes) {
    // Hidden before the signal goes out, so that a listener may ask the next question at once.
    question->hide();
    yes ? boosterConfirmSignal.dispatch(askedId) : boosterRejectSignal.notify();
}

void BoosterBuyGUIRendo::update() {
    for (const auto& tile : tiles) tile->update();
}

}  // namespace garage
