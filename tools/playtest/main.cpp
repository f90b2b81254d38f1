/*
 * Turns the command line into one run of a playtest command, and its outcome into an exit status.
 * The program's name is dropped, the options that the commands share are read, and the next word
 * picks a row of the table, whose function gets those options and the arguments. The status is
 * that function's unless art was missing, which makes it 1; a wrong command line ends with 2 and
 * another exception with 1.
 */
#include <cstdio>
#include <stdexcept>

#include "engine/app/Log.h"
#include "game/gfx/data/GFXStorage.h"
#include "playtest/Command.h"
#include "playtest/Overview.h"
#include "playtest/bench/BenchCommand.h"
#include "playtest/campaign/CampaignCommand.h"
#include "playtest/kills/KillsCommand.h"
#include "playtest/levels/LevelsCommand.h"
#include "playtest/monkey/MonkeyCommand.h"
#include "playtest/race/RaceCommand.h"
#include "playtest/shots/Shots.h"

namespace {

constexpr Command COMMANDS[] = {
    {"race",
     "LEVEL [--car N] [--upgrades none|half|max] [--driver auto|idle] [--shots DIR]\n"
     "        [--sound FILE.wav] [--pause SECONDS]",
     runRace},
    {"shots", "DIR [--only TOUR]", runShots},
    {"overview", "MAP FILE [--car N]", runOverview},
    {"levels", "[MAP...] [--sample] [--jobs N]", runLevels},
    {"campaign", "[--to LEVEL]", runCampaign},
    {"bench", "[--level MAP]", runBench},
    {"kills", "[--count N]", runKills},
    {"monkey", "--minutes M [--each M] [--jobs N] [--tell]", runMonkey},
};

// The last conversion is there to catch text after the height: "1280x720" fills two fields and
// passes, while "1280x720p" fills three and "1280" one, so both are refused. At most four
// characters are read for a number, so "12800x720" is refused too.
ScreenSize parseSize(const std::string& text) {
    ScreenSize size;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%4dx%4d%c", &size.width, &size.height, &rest) != 2 ||
        size.width < 1 || size.height < 1) {
        throw std::invalid_argument("--size needs a size such as 1280x720");
    }
    return size;
}

int run(Arguments arguments) {
    Simulator::Options options;
    options.appFolder = arguments.option("app").value_or("");
    if (const auto seed = arguments.number("seed"))
        options.seed = static_cast<std::uint64_t>(*seed);
    if (const auto size = arguments.option("size")) options.size = parseSize(*size);
    Log::setVerbose(arguments.flag("verbose"));

    const std::string name = arguments.next("COMMAND");
    for (const Command& command : COMMANDS) {
        if (name != command.name) continue;
        const int status = command.run(options, arguments);
        // The art that was asked for and not found has been named as it was missed.
        return GFXStorage::missing.empty() ? status : 1;
    }
    throw std::invalid_argument("There is no command " + name);
}

}  // namespace

int main(int count, char** words) {
    try {
        return run(Arguments({words + 1, words + count}));
    } catch (const std::invalid_argument& error) {
        // An invalid_argument is itself a std::exception, so this handler must stay above the
        // general one.
        Log::warn(error.what());
        Log::warn("usage: playtest [--app DIR] [--seed N] [--size WxH] [--verbose] COMMAND");
        for (const Command& command : COMMANDS) Log::warn("   ", command.name, command.usage);
        return 2;
    } catch (const std::exception& error) {
        Log::warn(error.what());
        return 1;
    }
}
