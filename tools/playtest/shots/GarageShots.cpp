/*
 * Photographs the garage and shop in two passes through one running game: first with the state
 * that boot leaves, then with money, boosters and cars written straight into the inventory. Each
 * tap starts from the screen that the previous one left, so moving or dropping a step changes the
 * pictures after it.
 */
#include "extentions/AdManager.h"
#include "game/GameData.h"
#include "game/data/Inventory.h"
#include "game/gui/HintGUI.h"
#include "playtest/shots/Shots.h"

namespace {

/// Taps a control, lets the cars load and slide, and takes a picture unless the name is empty.
void tapAndTake(Shots& game, const char* control, const std::string& name = "") {
    game.tap(control);
    game.wait(0.7);
    if (!name.empty()) game.take(name);
}

void shootNewPlayer(Shots& game) {
    // Both flags are set before the garage opens, and the first two pictures depend on them.
    GameData::reqHint = HintGUI::UPGRADE;
    AdManager::instance().adPresented = true;
    game.openGarage();
    game.take("garage-advert-bonus");
    // The same spot is tapped twice: once to get past the advert bonus, once to get past the hint.
    game.tap(Vec2{10, 240});
    game.take("garage-hint");
    game.tap(Vec2{10, 240});
    game.take("garage-owned");
    tapAndTake(game, "right_btn", "garage-special");
    tapAndTake(game, "right_btn", "garage-blocked");
    tapAndTake(game, "shop_btn", "shop-special");
    tapAndTake(game, "back_btn");
    tapAndTake(game, "booster0", "booster-question");
    tapAndTake(game, "Yes", "money-diamonds");
    tapAndTake(game, "bucks_tab", "money-bucks");
    tapAndTake(game, "x_btn");
}

void shootRichPlayer(Shots& game) {
    Inventory& inventory = Inventory::instance();
    inventory.addMoney(8'888'888, true);
    inventory.addMoney(8'888'887, false);
    inventory.boosters = {3, 28, 150};
    // Cars 2 to 6 are entered before number 6 is selected, and the garage opens only after that.
    for (int id = 2; id <= 6; ++id) inventory.cars[id] = {id, true, {4, 2, 1, 3}};
    inventory.selectCar(6);
    game.openGarage();
    tapAndTake(game, "left_btn", "shop-owned");
    tapAndTake(game, "back_btn");
    tapAndTake(game, "right_btn", "garage-buyable");
    tapAndTake(game, "right_btn", "garage-blocked-long-name");
    tapAndTake(game, "shop_btn", "shop-buyable");
    tapAndTake(game, "right_btn", "shop-blocked");
    tapAndTake(game, "left_btn");
    tapAndTake(game, "price_panel", "garage-car-unlocked");
    tapAndTake(game, "x_btn");
    for (int grade = 0; grade < 5; ++grade) game.tap("upgrade0");
    tapAndTake(game, "upgrade2", "garage-upgraded");
}

}  // namespace

void shootGarage(Shots& game) {
    game.boot();
    shootNewPlayer(game);
    // Leaves the garage so that the second pass can open it anew on the changed inventory.
    game.tap("back_btn");
    game.waitForScreen();
    shootRichPlayer(game);
}
