/*
 * Compares the automatic driver with a player who does nothing, on missions for flips in both
 * directions, and lets it fly a bonus level.
 */
#include "support/RaceTest.h"

using AutoDriverTest = RaceTest;

TEST_F(AutoDriverTest, FlipsTheWayThatTheMissionAsksAndBeatsAnIdlePlayer) {
    const RaceOutcome idle = Races::play(game, {.map = "1", .driver = RacePlan::Driver::Idle});
    EXPECT_TRUE(idle.finished);
    EXPECT_EQ(idle.flips, 0);

    // Each direction needs two flips, so flipping the wrong way would leave the mission
    // incomplete.
    for (const int type : {Missions::FRONT_FLIP, Missions::BACK_FLIP}) {
        settings.mission2Type = type;
        settings.mission2Value = 2;
        open();
        const RaceOutcome driven = Races::drive(game, {"1"});
        EXPECT_TRUE(driven.secondary) << type;
        EXPECT_LT(driven.time, idle.time);
    }
}

TEST_F(AutoDriverTest, FliesABonusLevelAlongItsCoins) {
    const RaceOutcome outcome = Races::play(game, {"5"});
    EXPECT_GT(outcome.coins, RaceValues::totalCoins / 4);
}
