#include "playtest/race/RaceCommand.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/app/Log.h"
#include "engine/formats/Json.h"
#include "game/GameManager.h"
#include "game/data/car/CarsData.h"
#include "game/states/RaceState.h"
#include "playtest/race/Races.h"

namespace {

constexpr double SHOT_INTERVAL = 2;

/// Which of its values an option has; the first is its default.
int choice(Arguments& arguments, const std::string& name, const std::vector<std::string>& values) {
    const std::string value = arguments.option(name).value_or(values.front());
    const auto found = std::ranges::find(values, value);
    if (found == values.end()) throw std::invalid_argument("--" + name + " cannot be " + value);
    return static_cast<int>(found - values.begin());
}

}  // namespace

int runRace(Simulator::Options options, Arguments& arguments) {
    RacePlan plan;
    const auto car = CarsData::carId(arguments.number("car").value_or(1));
    if (!car) throw std::invalid_argument("There is no such car");
    plan.car = *car;
    plan.upgrades = choice(arguments, "upgrades", {"none", "half", "max"}) / 2.0;
    if (choice(arguments, "driver", {"auto", "idle"}) == 1) plan.driver = RacePlan::Driver::Idle;
    const auto folder = arguments.option("shots");
    plan.map = arguments.next("LEVEL");
    arguments.finish();

    Player game(options);
    int nextShot = 0;
    const RaceOutcome outcome = Races::play(game, plan, [&] {
        if (folder && game.manager().raceState->time() >= nextShot * SHOT_INTERVAL) {
            char name[16];
            std::snprintf(name, sizeof name, "/%03.0f.png", nextShot++ * SHOT_INTERVAL);
            game.saveScreenshot(*folder + name);
        }
        return false;
    });
    std::puts(Json::write(outcome.toValue()).c_str());
    if (!outcome.finished) Log::warn("The car did not get beyond x =", std::round(outcome.x));
    return outcome.finished ? 0 : 1;
}
