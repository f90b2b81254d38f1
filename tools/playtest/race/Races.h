#pragma once

#include <functional>
#include <string>

#include "engine/formats/Value.h"
#include "game/data/car/CarData.h"
#include "playtest/Player.h"

/// One race to be played: where, in what and by whom.
struct RacePlan {
    enum class Driver { Auto, Idle };

    std::string map;  ///< A level's id, or a quick-race map such as "smart2/5".
    int car = 1;
    double upgrades = 0;  ///< The share of each upgrade's levels that the car has, rounded down.
    Driver driver = Driver::Auto;
};

/// How a race went.
struct RaceOutcome {
    Value toValue() const;

    std::string level;
    int car = 0;
    bool finished = false;
    double time = 0;
    int place = 0;
    int coins = 0;
    int money = 0;  ///< From coins.
    int flips = 0;
    int hits = 0;
    bool primary = false;  ///< Won, in this race or before.
    bool secondary = false;
    double x = 0;  ///< Where the car was at the end.
};

/// Plays races in the real game, through its states and by touches.
namespace Races {

inline constexpr double TIME_ALLOWED = 300;  ///< Seconds of race time.

/// The cars by id.
std::vector<CarData> readCatalogue();

/// From any screen of a booted game, does what the garage and the level map would do to choose the
/// race. The loading screen is then at work.
void choose(Player& game, const RacePlan& plan);

/// Waits for the loading screen to be ready, and taps it.
void start(Player& game);

/// Drives the race that is on to its finish, for the time allowed at most, or until `stop` says so.
/// That is asked after every frame.
RaceOutcome drive(Player& game, const RacePlan& plan, const std::function<bool()>& stop = {});

/// Boots a game that has not run yet, and does all three.
RaceOutcome play(Player& game, const RacePlan& plan, const std::function<bool()>& stop = {});

}  // namespace Races
