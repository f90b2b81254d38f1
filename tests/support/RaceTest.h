#pragma once

#include <gtest/gtest.h>

#include "engine/display/TextField.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "game/data/Inventory.h"
#include "game/data/Missions.h"
#include "game/race/RaceValues.h"
#include "game/race/car/RaceCars.h"
#include "game/race/creator/LevelData.h"
#include "game/race/physics/RacePhysics.h"
#include "game/states/RaceState.h"
#include "playtest/race/Races.h"

/// The whole game, in a race on a map of the game whose settings the test decides.
class RaceTest : public testing::Test {
protected:
    RaceTest() {
        game.backend.services().supportAll();
        game.boot();
    }

    /// Opens level 1's track as the map with this id, and starts the race.
    void open(const std::string& mapId = "2") {
        Races::choose(game, {"1"});
        GameData::currentMapId = mapId;
        GameData::currentMissions = std::make_shared<LevelMissionsVO>(settings);
        // The level is built in the frames to come.
        GameData::currentLevelData->settings = settings;
        Races::start(game);
    }

    void pressKey(int code) {
        game.key(code, true);
        game.key(code, false);
        game.frames(1);
    }

    void restart() {
        pressKey('R');
        Races::start(game);
    }

    void finishIn(int place) {
        car().position = place;
        car().processFinish();
    }

    /// The text of the shown field of this name.
    std::string text(std::string_view name) {
        const auto* field = dynamic_cast<TextField*>(game.find(name));
        return field ? field->text() : "(not shown)";
    }

    RaceState& race() { return *game.manager().raceState; }
    static PlayerCar& car() { return *RaceCars::instance().car; }
    static Inventory& inventory() { return Inventory::instance(); }

    Player game;
    LevelSettings settings{.gravityY = 1000,
                           .brake = true,
                           .mission1Type = Missions::PLACE,
                           .mission1Prize = 300,
                           .mission1Value = 2,
                           .mission2Type = Missions::FLIP,
                           .mission2Prize = 200,
                           .mission2Value = 3,
                           .prizes = "120,90,60"};
};
