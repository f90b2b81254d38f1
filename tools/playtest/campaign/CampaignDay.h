#pragma once

#include <optional>
#include <vector>

#include "game/data/car/CarData.h"
#include "playtest/campaign/Screens.h"

/// One sitting of a sensible player: a few new levels, with visits to the garage between them, and
/// a race for money after a defeat.
class CampaignDay {
public:
    static constexpr int LAST_DAY = 7;
    static constexpr int MOST_RACES = 80;

    /// What the playtester carries from day to day; all else is in the saves.
    struct Tally {
        int day = 0;
        int races = 0;
        int levelsWon = 0;
    };

    /// The game has not run yet. The player stops once level `goal` is won.
    CampaignDay(Player& game, Tally before, int goal);

    Tally play();

private:
    bool playsOn() const;
    void race();
    void shop();
    std::optional<int> nextUpgrade() const;

    Screens screens;
    Tally tally;
    int goal;
    std::vector<CarData> catalogue;
    int defeats = 0;  // in a row
};
