/*
 * Examines the maps one after another, prints a line for each as soon as it is done, and turns the
 * whole into an exit code. The jobs are spent inside each exam, on its races. Besides the faults
 * of single maps, it averages how often an idle driver wins.
 */
#include "playtest/levels/LevelsCommand.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "game/GameConfig.h"
#include "playtest/levels/MapExam.h"

namespace {

constexpr int CAR_GROUPS = 3;
constexpr double MOST_IDLE_WINS = 0.2;

// Levels are named by bare number and quick races by group, as in "smart2/5"; MapExam tells the
// two apart by that prefix.
std::vector<std::string> allMaps() {
    std::vector<std::string> maps;
    for (int id = 1; id <= GameConfig::LEVELS_COUNT; ++id) maps.push_back(std::to_string(id));
    for (int group = 1; group <= CAR_GROUPS; ++group) {
        for (int id = 1; id <= GameConfig::QUICK_RACE_COUNT; ++id) {
            maps.push_back("smart" + std::to_string(group) + "/" + std::to_string(id));
        }
    }
    return maps;
}

}  // namespace

int runLevels(Simulator::Options options, Arguments& arguments) {
    const bool sample = arguments.flag("sample");
    // hardware_concurrency() may give 0, which is why at least one job is asked for below.
    const double jobs = arguments.number("jobs").value_or(std::thread::hardware_concurrency());
    std::vector<std::string> maps;
    while (!arguments.empty()) maps.push_back(arguments.next("MAP"));
    // Noted before the list is filled, since the exit code depends on it.
    const bool all = maps.empty();
    if (all) maps = allMaps();

    int failed = 0, skillLevels = 0;
    double idleWins = 0;
    for (const std::string& map : maps) {
        MapExam exam(map, sample);
        exam.run(options, std::max(1, static_cast<int>(jobs)));
        std::puts(exam.report().c_str());
        failed += !exam.passed();
        // Each level weighs the same, however many idle runs it had: shares of 0.5 and 0 average
        // 0.25, which is over the limit.
        if (const auto share = exam.idleShare()) idleWins += *share, ++skillLevels;
    }

    std::printf("%d of %zu maps failed.\n", failed, maps.size());
    const double idleShare = skillLevels > 0 ? idleWins / skillLevels : 0;
    if (skillLevels > 0) {
        std::printf("Idle won %.0f %% of the primary missions from level 6 on; %.0f %% may be.\n",
                    100 * idleShare, 100 * MOST_IDLE_WINS);
    }
    // The limit is for the whole campaign, in which some levels may be easy.
    return failed > 0 || (all && idleShare > MOST_IDLE_WINS) ? 1 : 0;
}
