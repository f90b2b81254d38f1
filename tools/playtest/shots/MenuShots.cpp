/*
 * Two separate tours, each booting its own game: one walks from the menu through options to
 * credits, the other prepares progress and then steps across the level map.
 */
#include "engine/app/Clock.h"
#include "game/GameData.h"
#include "game/data/Inventory.h"
#include "game/data/SavesConfig.h"
#include "playtest/shots/Shots.h"

void shootMenu(Shots& game) {
    game.boot();
    game.wait(1);
    game.take("menu");
    game.tap("sett_btn");
    game.take("options");
    game.tap("sfx_btn");
    game.take("options-sound-off");
    game.tap("credits_btn");
    game.take("credits");
}

void shootLevelMap(Shots& game) {
    constexpr double HOUR_MS = 3'600'000;
    game.boot();
    GameData::maxLevelId = 6;
    // The key is LAST_BONUS_DATE with 5 appended, and the value lies 2 * 3,600,000 = 7,200,000 ms
    // before now.
    GameData::saves->saveValue(SavesConfig::LAST_BONUS_DATE + std::string("5"),
                               Clock::epochMs() - 2 * HOUR_MS);
    Inventory::instance().saveLevelProgress(3, {.bp = 4});
    Inventory::instance().saveLevelProgress(4, {.pr = true, .bp = 2});
    game.openLevelMap();

    const auto moveAndTake = [&](const char* arrow, const std::string& name) {
        game.tap(arrow);
        game.frames(3);
        game.take("level-map-" + name);
    };
    // One step right, then three left: the last picture is two steps left of where the map opened.
    moveAndTake("right_btn", "locked");
    moveAndTake("left_btn", "open");
    moveAndTake("left_btn", "waiting-bonus");
    moveAndTake("left_btn", "raced");
}
