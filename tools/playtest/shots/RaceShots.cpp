/*
 * Drives four races in one game and photographs loading, countdown, hints, messages and results. A
 * race is chosen, started, driven for a while if pictures are wanted on the way, and then driven
 * to its end by finish. Hints, items and messages are triggered by direct calls into the running
 * race, so those helpers need a race that is already on.
 */
#include "game/data/Inventory.h"
#include "game/gui/HintGUI.h"
#include "game/gui/ingame/InGameGUI.h"
#include "game/gui/roulette/RouletteItemGUIRnedo.h"
#include "game/race/car/RaceCars.h"
#include "game/race/item/ItemsData.h"
#include "game/race/physics/RacePhysics.h"
#include "playtest/race/Races.h"
#include "playtest/race/Thumbs.h"
#include "playtest/shots/Shots.h"

namespace {

constexpr double UNTIL_THE_ROWS_ARE_COUNTED = 4.5;

// The picture has to come between the wait and the start, because the loading screen is complete
// once its text appears and the start leaves it.
void load(Shots& game, const RacePlan& plan, const std::string& name) {
    Races::choose(game, plan);
    game.waitUntil([&] { return game.findText("Tap to start race"); }, 60);
    game.take(name);
    Races::start(game);
}

void driveFor(Shots& game, const RacePlan& plan, double seconds) {
    // The end is fixed on the run time before driving: called at 30 with 8 seconds, the stop
    // condition first holds at 38.
    const double end = game.backend.runTimeSeconds() + seconds;
    Races::drive(game, plan, [&] { return game.backend.runTimeSeconds() >= end; });
}

// Raises the hint through the physics callback, so the car needn't reach the place that would show
// it. The new Thumbs starts with all pads up, so its answer sends only the tap.
void shootHint(Shots& game, int id, const std::string& name) {
    RacePhysics::instance().hintCallback(id);
    game.wait(0.5);
    game.take("hint-" + name);
    Thumbs(game).answerHint();
}

void shootCountdown(Shots& game) {
    game.wait(1);
    game.take("countdown");
    shootHint(game, HintGUI::BOOSTER, "booster");
    game.tap("magnet_booster");
    game.take("countdown-buying");
    game.tap("Yes");
    // The drive hint waits for the end of the countdown.
    RacePhysics::instance().hintCallback(HintGUI::ACCEL);
    // The hint raised above shows up only later, so the picture waits for this sprite and not for
    // a fixed time.
    game.waitUntil([&] { return game.find("green_mid"); });
    game.take("hint-drive");
    Thumbs(game).answerHint();
    game.take("countdown-over");
}

void shootHints(Shots& game) {
    // The item is given ahead of its hint, since the answer to that hint taps the item button.
    RaceCars::instance().car->addItem(ItemsData::MISSILE);
    game.wait(2.2);
    shootHint(game, HintGUI::ITEM, "item");
    shootHint(game, HintGUI::FLIP, "flip");
}

// Calls the HUD directly, so that three messages that need different events share one picture.
void shootMessages(Shots& game) {
    InGameGUI& hud = *game.find<InGameGUI>();
    hud.showItem(ItemsData::SHIELD);
    hud.showItemHit(ItemsData::SHEEP);
    hud.showStunt(PlayerCar::FRONT_FLIP, 2);
    game.wait(0.4);
    game.take("race-messages");
}

void finish(Shots& game, const RacePlan& plan, const std::string& name) {
    Races::drive(game, plan);
    game.wait(1.1);
    // Not every race ends with boxes. Without them the results are taken 1.1 + 4.5 = 5.6 after the
    // drive; with them, opening a box and tapping the corner come first.
    if (const auto* box = game.find<RouletteItemGUIRnedo>()) {
        game.take(name + "-boxes");
        game.tap(*box);
        game.wait(1);
        game.tap(Vec2{20, 20});
    }
    game.wait(UNTIL_THE_ROWS_ARE_COUNTED);
    game.take(name);
}

}  // namespace

void shootRace(Shots& game) {
    game.boot();
    Inventory::instance().addBooster(Boosters::BOOST_ID, false);
    Inventory::instance().addMoney(12, false);
    load(game, {"1"}, "loading-item-tips");
    shootCountdown(game);
    shootHints(game);
    shootMessages(game);
    game.tap("pause_btn");
    game.take("pause");
    game.tap("resume_btn");
    finish(game, {"1"}, "results-won");

    load(game, {"4"}, "loading-booster-tips");
    driveFor(game, {"4"}, 8);
    shootHint(game, HintGUI::BRAKE, "brake");
    shootHint(game, HintGUI::JUMP, "jump");
    game.take("race-all-buttons");
    // The car's drive is off for a wait of 40, and the idle driver then takes over for the rest of
    // the race.
    RaceCars::instance().car->setDrive(false);
    game.wait(40);
    RaceCars::instance().car->setDrive(true);
    finish(game, {.map = "4", .driver = RacePlan::Driver::Idle}, "results-lost");

    // This race and the next skip load, so they have no loading picture.
    Races::choose(game, {"5"});
    Races::start(game);
    game.wait(0.5);
    game.take("hint-bonus");
    driveFor(game, {"5"}, 10);
    game.take("race-bonus");
    finish(game, {"5"}, "results-bonus");

    Races::choose(game, {"smart1/1"});
    Races::start(game);
    finish(game, {"smart1/1"}, "results-quick");
}
