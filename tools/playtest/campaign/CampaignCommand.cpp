/*
 * Plays the campaign one day at a time, each in its own process. The tally comes back as that
 * process's result and feeds the next day, while the game's progress passes through a shared
 * temporary save folder.
 */
#include "playtest/campaign/CampaignCommand.h"

#include <cstdio>

#include "bake/TempFolder.h"
#include "game/GameConfig.h"
#include "playtest/Parallel.h"
#include "playtest/campaign/CampaignDay.h"

int runCampaign(Simulator::Options options, Arguments& arguments) {
    const int goal = static_cast<int>(arguments.number("to").value_or(GameConfig::LEVELS_COUNT));
    arguments.finish();

    const bake::TempFolder saves;
    options.saveFolder = saves.path();
    CampaignDay::Tally tally;
    // Each day gets a new seed.
    for (; tally.levelsWon < goal && tally.day < CampaignDay::LAST_DAY; ++options.seed) {
        const auto evening = resultOfOwnProcess<CampaignDay::Tally>([&] {
            Player game(options);
            // Counts the days already played, so the first moves the date by 0.
            game.passDays(tally.day);
            const CampaignDay::Tally played = CampaignDay(game, tally, goal).play();
            // Queued before `run`, so that the loop finds it and ends.
            game.backend.inject(AppEvent::Quit);
            game.app.run();
            return played;
        });
        if (!evening) return 1;
        tally = *evening;
    }
    std::printf("%d of %d levels won in %d days and %d races.\n", tally.levelsWon, goal, tally.day,
                tally.races);
    return tally.levelsWon >= goal ? 0 : 1;
}
