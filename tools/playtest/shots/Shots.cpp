/*
 * Runs the tours in table order, or just the one named by the option, each with a new game.
 */
#include "playtest/shots/Shots.h"

namespace {

constexpr std::pair<const char*, void (*)(Shots&)> TOURS[] = {
    {"start", shootStartUp}, {"garage", shootGarage},     {"menu", shootMenu},
    {"race", shootRace},     {"levelmap", shootLevelMap},
};

}  // namespace

int runShots(Simulator::Options options, Arguments& arguments) {
    const auto only = arguments.option("only");
    const std::string folder = arguments.next("DIR");
    arguments.finish();

    int failures = 0;
    for (const auto& tour : TOURS) {
        if (only && *only != tour.first) continue;
        // A process of its own keeps one tour's state out of the next. Results of 0, 3 and 0 count
        // as one failure, and the return value is 1.
        failures += 0 != inOwnProcess([&] {
                        Shots game(options, folder);
                        tour.second(game);
                        return 0;
                    });
    }
    return failures > 0;
}
