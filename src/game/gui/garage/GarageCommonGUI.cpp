/*
 * Runs the bar that shows money, boosters and score, and the purchases that start from it. The bar
 * is found through a weak pointer, so code elsewhere can call refresh without holding it.
 * Purchases change the Inventory first, and the displays are then read from it again by
 * updateMoney or refresh; the bar keeps no sums of its own. Back and race taps only leave as
 * signals for the screen that holds the bar.
 */
#include "game/gui/garage/GarageCommonGUI.h"

#include "engine/assets/AssetManager.h"
#include "extentions/AdManager.h"
#include "extentions/GoogleGamesManager.h"
#include "game/GameConfig.h"
#include "game/data/Inventory.h"
#include "game/gui/AlertGUI.h"
#include "game/gui/Widgets.h"
#include "game/gui/garage/GarageLayout.h"
#include "game/gui/garage/booster/BoosterBuyGUIRendo.h"
#include "game/gui/garage/money/MoneyAddButton.h"
#include "game/gui/garage/money/MoneyGUIRendo.h"
#include "game/sounds/MenuSounds.h"

namespace {

constexpr double TOP = -GameConfig::GAME_H / 2;
constexpr double STRIP_HEIGHT = 35;
constexpr double STRIP_ITEMS_Y = TOP + 2;
constexpr double MARGIN = 7;
constexpr Rect SCORE_PANEL{MARGIN, TOP + STRIP_HEIGHT + 8, 92, 50};  // from the left edge
constexpr double RACE_DELAY = 0.001;

double rightEdge() {
    return GameConfig::GAME_W / 2;
}

void playCoinsSfx() {
    MenuSounds::instance().playSnd("buy_car");
}

}  // namespace

std::shared_ptr<GarageCommonGUI> GarageCommonGUI::getInstance(const AssetManager* assets) {
    auto bar = current.lock();
    // The weak pointer does not keep the bar alive, so the caller must hold the result. The
    // argument is dereferenced only when a bar has to be made, and is ignored otherwise.
    if (!bar) current = bar = std::make_shared<GarageCommonGUI>(*assets);
    return bar;
}

void GarageCommonGUI::refresh() {
    // Without this test, getInstance would go on to make a bar from a null asset group.
    if (!hasInstance()) return;
    getInstance()->updateMoney();
    getInstance()->boosterRow->update();
}

GarageCommonGUI::GarageCommonGUI(const AssetManager& theAssets) : assets(theAssets) {
    Widgets::centreOnStage(*this);
    Widgets::band(*this, assets, TOP, TOP + STRIP_HEIGHT);
    // Both counters are placed from the right edge with a margin after each: with a WIDTH of 100
    // they would start 214 and 107 left of it.
    bucksCounter = addCounter(true, rightEdge() - 2 * (MoneyAddButton::WIDTH + MARGIN));
    diamondsCounter = addCounter(false, rightEdge() - MoneyAddButton::WIDTH - MARGIN);

    const auto back = Widgets::button(*this, assets, "back_btn", {0, GarageLayout::BUTTONS_Y},
                                      {this, [this] { backSignal.notify(); }});
    // The width is known only once the button exists, so it is made at 0 and then moved.
    back->setX(-rightEdge() + MARGIN + back->width() / 2);
    const Callback<> notifyRace{this, [this] { raceSignal.notify(); }};
    // The tap only starts the timer; raceSignal goes out when that fires, not from within the
    // button's callback.
    const auto race =
        Widgets::button(*this, assets, "race_btn", {0, GarageLayout::BUTTONS_Y},
                        {this, [this, notifyRace] { raceDelay.start(RACE_DELAY, notifyRace); }});
    race->setX(rightEdge() - MARGIN - race->width() / 2);
    addScorePanel();

    // Last, so that its question opens over the score.
    boosterRow = add<garage::BoosterBuyGUIRendo>(assets);
    boosterRow->setPosition(-rightEdge() + MARGIN, STRIP_ITEMS_Y);
    // A touched booster first makes the row ask its question; buyBooster is reached only through
    // the confirm signal.
    boosterRow->boosterTouchSignal.add(
        {boosterRow.get(), &garage::BoosterBuyGUIRendo::showConfirmGUI});
    boosterRow->boosterConfirmSignal.add({this, &GarageCommonGUI::buyBooster});
}

std::shared_ptr<MoneyAddButton> GarageCommonGUI::addCounter(bool bucks, double x) {
    auto counter = add<MoneyAddButton>(assets, bucks ? "coin_icon" : "diamond_icon");
    counter->setName(bucks ? "bucks_counter" : "diamonds_counter");
    counter->setPosition(x, STRIP_ITEMS_Y);
    counter->onTouchBegan({this, [this, bucks] {
                               MenuSounds::instance().playSnd("button");
                               showMoneyGUI(bucks);
                           }});
    return counter;
}

void GarageCommonGUI::addScorePanel() {
    const auto panel = add<Sprite>();
    panel->setName("score_panel");
    panel->setPosition(SCORE_PANEL.x - rightEdge(), SCORE_PANEL.y);
    DisplayFactory::drawRect(panel->add<Shape>()->graphics(), SCORE_PANEL.width, SCORE_PANEL.height,
                             Color{0x000000}, Color{0xFFFFFF}, Widgets::PANEL_RADIUS, 0, 0, 2);
    // The 0 stands until updateMoney first runs, which the constructor leaves to others.
    scoreText = Widgets::label(*panel, {4, 0, SCORE_PANEL.width - 8, SCORE_PANEL.height}, "0", 20);
    panel->onTouchBegan(
        [] { GoogleGamesManager::instance().submitScore(Inventory::instance().bucksEearned); });
}

void GarageCommonGUI::updateMoney() {
    const Inventory& inventory = Inventory::instance();
    bucksCounter->update(inventory.bucks);
    diamondsCounter->update(inventory.diamonds);
    scoreText->setText("Score:\n" + std::to_string(inventory.bucksEearned));
}

void GarageCommonGUI::showMoneyGUI(bool bucks) {
    // The window is made on first use and kept: closing only takes it off the display, so its
    // signals are connected just once.
    if (!moneyGUI) {
        moneyGUI = std::make_shared<MoneyGUIRendo>(assets);
        moneyGUI->buySignal.add({this, &GarageCommonGUI::onMoneyGUIBuy});
        moneyGUI->closeSignal.add({this, [this] { moneyGUI->removeFromParent(); }});
    }
    addChild(moneyGUI);
    bucks ? moneyGUI->showAddBucksScreen() : moneyGUI->showAddDiamondsScreen();
}

void GarageCommonGUI::onMoneyGUIBuy(const InAppVO& offer) {
    if (offer.priceType == InAppVO::PRICE_VIDEO) {
        // This offer is paid by the callback in watchVideo, not here, and its sound comes with the
        // success alert.
        watchVideo(offer, {this, &GarageCommonGUI::videoAdComplete});
    } else if (Inventory::instance().buyMoney(offer)) {
        playCoinsSfx();
    }
    updateMoney();
}

void GarageCommonGUI::watchVideo(const InAppVO& offer, Callback<const InAppVO&> onPaid) {
    // Captures no pointer to the bar and calls the static refresh, so the payment does not need
    // the bar. The money is added before the refresh, which would otherwise show the old sum.
    const auto pay = [onPaid](const InAppVO& reward) {
        Inventory::instance().addMoney(reward.amount, reward.type == InAppVO::BUCKS);
        refresh();
        onPaid(reward);
    };
    if (!AdManager::instance().showVideoAd(pay, offer)) {
        AlertGUI::showAlert(this, assets, "No video ad to watch");
    }
}

void GarageCommonGUI::videoAdComplete(const InAppVO& offer) {
    const char* currency = offer.type == InAppVO::BUCKS ? " coins" : " diamonds";
    AlertGUI::showAlert(this, assets, "You got " + std::to_string(offer.amount) + currency,
                        "Success", &playCoinsSfx);
}

void GarageCommonGUI::buyBooster(int id) {
    // When addBooster returns false, the money window opens on its diamonds page instead.
    Inventory::instance().addBooster(id) ? refresh() : showMoneyGUI(false);
}

void GarageCommonGUI::dispose() {
    // Clears only its own entry: if this bar is disposed again after a new one was made, the new
    // one stays registered. Once cleared, the next getInstance makes another bar even if this one
    // is still held.
    if (current.lock().get() == this) current.reset();
    raceSignal.removeAll();
    backSignal.removeAll();
    // A closed money window is no longer a child of the bar, so it is discarded separately.
    discard(moneyGUI);
    Sprite::dispose();
}
