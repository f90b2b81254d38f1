/*
 * Works the game's interface from outside: it looks up controls by name or type, waits until they
 * can be used, taps them, and checks the game's own data for the effect. The public steps chain by
 * the screen on which each one ends. The purchases and chooseRace start from the garage, while
 * race and quitRace start from the loading screen and return through awaitGarage. A wait in vain,
 * a purchase without effect or an unfinished race ends in an exception, after which the game may
 * stand on any screen.
 */
#include "playtest/campaign/Screens.h"

#include <stdexcept>

#include "game/GameData.h"
#include "game/GameManager.h"
#include "game/QuickRaceMaps.h"
#include "game/data/Inventory.h"
#include "game/gui/HintGUI.h"
#include "game/gui/daily/DailyPrizeGUI.h"
#include "game/gui/garage/shop/ShopGUIRendo.h"
#include "game/gui/ingame/LevelCompleteGUI.h"
#include "game/gui/roulette/RouletteGUIRnedo.h"
#include "game/gui/roulette/RouletteItemGUIRnedo.h"
#include "game/states/GarageState.h"
#include "game/states/LevelMapState.h"

namespace {

// Seconds.
constexpr double GLANCE = 0.5;
constexpr double CAR_CHANGE = 2;
constexpr double READING_RESULTS = 3.5;

}  // namespace

// `what` ends the sentence of the error, so it should be a noun phrase such as "the garage".
void Screens::await(const std::string& what, const std::function<bool()>& condition) {
    if (!game.waitUntil(condition)) throw std::runtime_error("Waited in vain for " + what);
}

void Screens::tapWhenReady(const std::string& name) {
    // The control is looked up afresh at each check, and must be reachable as well as present
    // before the tap.
    await(name, [&] {
        const DisplayObject* control = game.find(name);
        return control && game.reachable(*control);
    });
    game.tap(name);
    game.wait(GLANCE);
}

void Screens::collectPrizes() {
    // Either window may be absent. The daily prize has to be closed before the free boxes are
    // looked for.
    if (game.find<DailyPrizeGUI>()) {
        await("the daily prize", [this] { return game.findText("Tap to collect"); });
        game.tap(*game.find<DailyPrizeGUI>());
        await("the daily prize to close", [this] { return !game.find<DailyPrizeGUI>(); });
    }
    if (!game.find<RouletteGUIRnedo>()) return;
    await("the free boxes", [this] { return game.find<RouletteItemGUIRnedo>(); });
    game.tap(*game.find<RouletteItemGUIRnedo>());
    game.wait(GLANCE);
    game.tap(*game.find<RouletteGUIRnedo>());
    await("the free boxes to close", [this] { return !game.find<RouletteGUIRnedo>(); });
}

bool Screens::enter() {
    game.boot();
    collectPrizes();
    tapWhenReady("play_btn");
    // On the first entry Play leads past the garage, so awaitGarage would wait in vain.
    if (GameManager::firstEnter) return true;
    awaitGarage();
    return false;
}

void Screens::awaitGarage() {
    const GameManager& manager = game.manager();
    // The state changes first, and the screen may still be moving in. Prizes, the shop and a hint
    // are then cleared away in turn, so that the caller finds the garage's buttons free.
    await("the garage", [&] { return manager.currentState == manager.garageState.get(); });
    game.waitForScreen();
    collectPrizes();
    game.wait(CAR_CHANGE);
    closeShop();
    // The touch lands at half the coordinates of the hint's centre: for a centre of (400, 300)
    // that is (200, 150).
    if (const HintGUI* hint = game.find<HintGUI>()) game.tap(hint->globalBounds().center() / 2);
}

void Screens::quitRace() {
    Races::start(game);
    tapWhenReady("pause_btn");
    tapWhenReady("close_btn");
    awaitGarage();
}

void Screens::closeShop() {
    // Does nothing when the shop is not open, so callers need not ask first.
    if (game.find<ShopGUIRendo>()) tapWhenReady("back_btn");
}

void Screens::buyCar(int id) {
    tapWhenReady("shop_btn");
    const ShopGUIRendo* shop = game.find<ShopGUIRendo>();
    // The shop has to stand on the car before the wanted one: to buy car 3, currentId() must be 2.
    if (!shop || shop->currentId() != id - 1)
        throw std::runtime_error("The shop hides the next car");
    tapWhenReady("price_panel");
    tapWhenReady("x_btn");
    game.wait(CAR_CHANGE);
    closeShop();
    // A sale is recognised by the new car being the chosen one.
    if (GameData::carNumber() != id) throw std::runtime_error("The car was not sold");
}

void Screens::buyUpgrade(int upgradeId) {
    const auto level = [&] {
        return Inventory::instance().upgradesOf(GameData::carNumber()).level(upgradeId);
    };
    // Read before the tap, as the sale is proved by the difference: from level 2, just 3 will do.
    const int before = level();
    tapWhenReady("upgrade" + std::to_string(upgradeId));
    if (level() != before + 1) throw std::runtime_error("The upgrade was not sold");
}

void Screens::chooseRace(const std::string& button) {
    tapWhenReady("race_btn");
    const GameManager& manager = game.manager();
    await("the level map", [&] { return manager.currentState == manager.levelMapState.get(); });
    game.waitForScreen();
    game.wait(GLANCE);
    tapWhenReady(button);
    // A level that is not in the middle is only brought there.
    if (manager.currentState == manager.levelMapState.get()) tapWhenReady("race_btn");
}

RaceOutcome Screens::race() {
    Races::start(game);
    // A quick race's map follows from the car and the last quick race chosen; a level's map is the
    // current one.
    const RacePlan plan{.map = GameData::isQuickRace() ? QuickRaceMaps::name(GameData::carNumber(),
                                                                             GameData::prevQuickId)
                                                       : GameData::currentMapId};
    const RaceOutcome outcome = Races::drive(game, plan);
    if (!outcome.finished) {
        throw std::runtime_error("Stuck on map " + plan.map + " at x " +
                                 std::to_string(std::lround(outcome.x)));
    }
    await("the results", [this] { return game.find<LevelCompleteGUI>(); });
    // Prize windows can come up with the results, so they are cleared before "next_btn" is tapped.
    collectPrizes();
    game.wait(READING_RESULTS);
    tapWhenReady("next_btn");
    awaitGarage();
    return outcome;
}
