/*
 * Plans a set of races for one map, runs them in parallel, and boils the results down to faults,
 * advice and one line of text. run() must come first: it reads the goals, on which plan() bases
 * its choice of races, and then fills the runs and faults from which the other methods draw. A
 * race that crashes leaves a fault but no run, so the measures cover just the races that came
 * back, and a role may have none.
 */
#include "playtest/levels/MapExam.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/app/AppFolder.h"
#include "game/GameConfig.h"
#include "game/QuickRaceMaps.h"
#include "game/data/Missions.h"
#include "game/data/car/CarsData.h"
#include "game/race/creator/LevelData.h"
#include "playtest/Parallel.h"

namespace {

using Role = Trial::Role;
using Result = Trial::Result;

constexpr std::string_view QUICK_PREFIX = "smart";
constexpr int NEW_CAR_LEVELS[] = {8, 16, 23};  // where the campaign has cars 2, 3 and 4
constexpr int FIRST_UPGRADED_LEVEL = 3;
constexpr int FIRST_SKILL_LEVEL = 6;

constexpr int SHORTEST_RACE = 35, LONGEST_RACE = 80;
constexpr int FEWEST_JUMPS = 3;
constexpr std::size_t FAULTS_SHOWN = 4;

template <class... Values>
std::string format(const char* pattern, Values... values) {
    // Longer text is cut at 127 characters. Strings must be passed as C strings, since the values
    // go straight to snprintf.
    char text[128];
    std::snprintf(text, sizeof text, pattern, values...);
    return text;
}

std::string carName(const RacePlan& plan) {
    // The exact comparisons hold because plan() hands out just 0, 0.5 and 1.
    const char* state = plan.upgrades == 0 ? "stock" : plan.upgrades == 1 ? "max" : "half";
    return format("car %d %s", plan.car, state);
}

/// The least, the middle and the greatest of a measure, over runs of which there is one at least.
struct Spread {
    template <class Runs, class Measure>
    Spread(const Runs& runs, Measure measure) {
        std::vector<double> values;
        for (const auto& run : runs) values.push_back(run.result.*measure);
        std::ranges::sort(values);
        // With no runs there would be no front to read, so callers check for an empty list first.
        least = values.front();
        // For an even count this is the upper of the two middle values: of four runs, the third.
        median = values[values.size() / 2];
        most = values.back();
    }

    std::string text() const {
        // Compared after rounding, so that 41.8 and 42.3 give "42" and not "42-42".
        return std::lround(least) == std::lround(most) ? format("%.0f", most)
                                                       : format("%.0f-%.0f", least, most);
    }

    double least, median, most;
};

// The mission is a pointer to a member, so one function counts both the primary and the secondary.
template <class Runs>
int wins(const Runs& runs, bool Result::*mission) {
    return std::ranges::count_if(runs, [&](const auto& run) { return run.result.*mission; });
}

template <class Runs>
std::string score(const Runs& runs, bool Result::*mission) {
    return format("%d/%zu", wins(runs, mission), runs.size());
}

}  // namespace

MapExam::MapExam(std::string name, bool sample)
    : map(std::move(name)), sample(sample), lastCar(CarsData::CARS_COUNT) {
    if (map.starts_with(QUICK_PREFIX)) {
        // atoi stops at the slash, so "smart2/5" gives group 2. The loops then narrow the range of
        // cars to that group, which relies on groups not falling as car numbers rise. `level`
        // stays 0.
        const int group = std::atoi(map.c_str() + QUICK_PREFIX.size());
        while (firstCar < lastCar && QuickRaceMaps::groupOf(firstCar) < group) ++firstCar;
        while (firstCar < lastCar && QuickRaceMaps::groupOf(lastCar) > group) --lastCar;
        // The middle car of the group, rounded down: for cars 4 to 6 it is 5.
        referenceCar = (firstCar + lastCar) / 2;
        return;
    }
    level = std::atoi(map.c_str());
    // Each level reached adds one to the starting car 1: level 17 is past 8 and 16, which makes
    // car 3.
    for (const int from : NEW_CAR_LEVELS) referenceCar += level >= from;
}

std::vector<Trial> MapExam::plan() const {
    std::vector<Trial> trials;
    const auto add = [&](int count, Role role, int car, double upgrades) {
        const auto driver = role == Role::Idle ? RacePlan::Driver::Idle : RacePlan::Driver::Auto;
        for (int i = 0; i < count; ++i) {
            // The place in the list serves as the seed, so repeats of the same race differ from
            // each other, yet the whole plan can be repeated.
            trials.push_back({role, {map, car, upgrades, driver}, trials.size()});
        }
    };
    // Levels 1 and 2 are raced with a stock car. Quick races, at level 0, get half the upgrades
    // like the later levels.
    const double part = level > 0 && level < FIRST_UPGRADED_LEVEL ? 0 : 0.5;
    add(sample ? 3 : 5, Role::Reference, referenceCar, part);
    // Idle and underdog runs exist to weigh the primary mission, so without one they are left out.
    // The underdog is the car before the reference car, with all its upgrades.
    if (goals.primaryType > 0) {
        add(sample ? 2 : 4, Role::Idle, referenceCar, part);
        if (referenceCar > 1) add(sample ? 1 : 3, Role::Underdog, referenceCar - 1, 1);
    }
    for (int car = firstCar; car <= lastCar; ++car) {
        // The condition serves as a count of 1 or 0. A full exam races each car stock and at its
        // maximum; a sample has just the first car stock and the last one at its maximum.
        add(!sample || car == firstCar, Role::Field, car, 0);
        add(!sample || car == lastCar, Role::Field, car, 1);
    }
    return trials;
}

void MapExam::run(const Simulator::Options& options, int jobs) {
    // Read in a process of its own, so that a map that breaks the parser costs this exam a fault
    // and not the whole program.
    const auto read = resultOfOwnProcess<Goals>([&] {
        const Simulator sim(options);
        const std::string path = "maps/" + map + ".vkx";
        const LevelSettings is = LevelData::parse(AppFolder::readText(path), path).settings;
        // Tested after the parsing, so a broken file is noticed on quick races and bonus levels
        // too, though their missions are ignored.
        if (level == 0 || GameConfig::isBonus(level)) return Goals{};
        return Goals{is.mission1Type, is.mission1Value, is.mission2Type, is.mission2Value};
    });
    if (!read) return faults.push_back("the map cannot be read");
    goals = *read;

    const std::vector<Trial> trials = plan();
    const auto results = inParallel<Result>(static_cast<int>(trials.size()), jobs,
                                            [&](int i) { return trials[i].run(options); });
    for (std::size_t i = 0; i < trials.size(); ++i) {
        Trial trial = trials[i];
        // Added to the copy after the race, because Trial::run adds the base seed itself. The
        // faults thus name the seed in use: trial 7 on a base of 100 shows 107.
        trial.seed += options.seed;
        if (results[i]) {
            runs.push_back({trial, *results[i]});
        } else {
            faults.push_back(carName(trial.plan) + format(" crashed (seed %lu)", trial.seed));
        }
    }
    findFaults();
}

MapExam::Runs MapExam::runsAs(Role role) const {
    Runs chosen = runs;
    std::erase_if(chosen, [&](const Run& run) { return run.trial.role != role; });
    return chosen;
}

void MapExam::findFaults() {
    // Runs of every role count here, so a win by an idle or underdog run is enough to clear the
    // map.
    if (goals.primaryType > 0 && wins(runs, &Result::primary) == 0) {
        faults.push_back("primary never won");
    }
    if (goals.secondaryType > 0 && wins(runs, &Result::secondary) == 0) {
        faults.push_back("secondary never won");
    }
    for (const auto& [trial, result] : runs) {
        const std::string car = carName(trial.plan);
        // An idle driver may well fail to arrive, so that is no fault. A stuck bot is one in any
        // role.
        if (!result.finished && trial.role != Role::Idle) {
            faults.push_back(car + format(" stuck at x=%.0f (seed %lu)", result.x, trial.seed));
        }
        if (result.stuckBot > 0) {
            faults.push_back(format("bot %d stuck at x=%.0f (%s, seed %lu)", result.stuckBot,
                                    result.stuckBotX, car.c_str(), trial.seed));
        }
    }
}

std::optional<double> MapExam::idleShare() const {
    const Runs idle = runsAs(Role::Idle);
    // Quick races fall out here too, as their level is 0. The check for no idle runs also guards
    // the division.
    if (level < FIRST_SKILL_LEVEL || idle.empty()) return std::nullopt;
    return static_cast<double>(wins(idle, &Result::primary)) / static_cast<double>(idle.size());
}

// Needs at least one reference run, which report() makes sure of, because Spread reads from them.
std::string MapExam::missionsReport() const {
    const Runs reference = runsAs(Role::Reference);
    std::string text;
    if (goals.primaryType > 0) {
        text += format(" | %s %.0f: auto ", goals.primaryType == Missions::TIME ? "time" : "place",
                       goals.primaryTarget) +
                score(reference, &Result::primary);
        if (const Runs idle = runsAs(Role::Idle); !idle.empty()) {
            text += ", idle " + score(idle, &Result::primary) + " in " +
                    Spread(idle, &Result::time).text() + " s";
        }
        if (const Runs underdog = runsAs(Role::Underdog); !underdog.empty()) {
            text +=
                ", " + carName(underdog[0].trial.plan) + " " + score(underdog, &Result::primary);
        }
    }
    if (goals.secondaryType > 0) {
        text += format(" | secondary %g: auto ", goals.secondaryTarget) +
                score(reference, &Result::secondary) + " with " +
                Spread(reference, &Result::secondaryScore).text() + ", all " +
                score(runs, &Result::secondary);
    }
    return text;
}

/// What a designer should look at, though it is no fault.
std::string MapExam::advice() const {
    if (GameConfig::isBonus(level)) return {};
    const Runs reference = runsAs(Role::Reference);
    // The median keeps one odd race from setting off the advice.
    const double time = Spread(reference, &Result::time).median;
    std::string text;
    if (time < SHORTEST_RACE) text += " [short]";
    if (time > LONGEST_RACE) text += " [long]";
    if (Spread(reference, &Result::longFlights).median < FEWEST_JUMPS) text += " [few jumps]";
    // Fewer than half won: 2 of 5 is hard, 2 of 4 is not.
    if (goals.primaryType > 0 && 2L * wins(reference, &Result::primary) < std::ssize(reference)) {
        text += " [hard]";
    }
    if (idleShare().value_or(0) >= 0.5) text += " [idle wins]";
    return text;
}

std::string MapExam::report() const {
    std::string text = format("%-8s %s", map.c_str(), passed() ? "ok  " : "FAIL");
    // If every reference race crashed, or the map could not be read, the line goes straight on to
    // the faults.
    if (const Runs reference = runsAs(Role::Reference); !reference.empty()) {
        const auto of = [&](auto measure) { return Spread(reference, measure).text(); };
        text += " " + carName(reference[0].trial.plan) + ": " + of(&Result::time) + " s, place " +
                of(&Result::place) + ", jumps " + of(&Result::longFlights) + ", flips " +
                of(&Result::flips) + ", coins " + of(&Result::coins) + " of " +
                of(&Result::totalCoins) + ", bucks " + of(&Result::bucks) + missionsReport();
        if (const Runs field = runsAs(Role::Field); !field.empty()) {
            text += " | all cars " + Spread(field, &Result::time).text() + " s";
        }
        text += advice();
    }
    // Seven faults show as the first four and "3 more".
    for (std::size_t i = 0; i < std::min(faults.size(), FAULTS_SHOWN); ++i) {
        text += " ! " + faults[i];
    }
    if (faults.size() > FAULTS_SHOWN) text += format(" ! %zu more", faults.size() - FAULTS_SHOWN);
    return text;
}
