/*
 * Lets the automatic driver race and compares its outcomes with the missions, the coins and a
 * player who does nothing. The last test feeds DrivingNotes with small map files instead, from a
 * temporary folder that stands in as the application folder.
 */
#include "engine/app/AppFolder.h"
#include "engine/formats/ContentError.h"
#include "playtest/race/DrivingNotes.h"
#include "support/RaceTest.h"
#include "support/SaveFolder.h"

using AutoDriverTest = RaceTest;

TEST_F(AutoDriverTest, FlipsTheWayThatTheMissionAsksAndBeatsAnIdlePlayer) {
    const RaceOutcome idle = Races::play(game, {.map = "1", .driver = RacePlan::Driver::Idle});
    EXPECT_TRUE(idle.finished);
    EXPECT_EQ(idle.flips, 0);

    for (const int type : {Missions::FRONT_FLIP, Missions::BACK_FLIP}) {
        // The mission has to be set before open(), which copies the settings into the missions and
        // the level.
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
    EXPECT_GT(outcome.x, RaceValues::finishX / 2);
    EXPECT_GT(outcome.coins, RaceValues::totalCoins / 5);
}

TEST(DrivingNotes, HoldWithinTheirStretchAndRefuseAnUnknownWord) {
    const SaveFolder app;
    std::filesystem::create_directory(app.file("maps"));
    AppFolder::setRoot(app.path());
    app.write("maps/1.vkx", R"({"notes": [{"text": "slow 300 noflip", "from": 0, "to": 100},
                                          {"text": "jump backtilt", "from": 50, "to": 200}]})");
    const DrivingNotes notes("1");
    // At 75 both stretches apply, 0 to 100 and 50 to 200, so their advice is merged. At 150 just
    // the second applies and at 25 just the first.
    const DrivingNotes::Advice both = notes.at(75);
    EXPECT_EQ(both.speedLimit, 300);
    EXPECT_TRUE(both.noFlip && both.hold.jump && both.hold.tilt == -1);
    EXPECT_FALSE(notes.at(150).speedLimit || notes.at(25).hold.jump);

    // The first text is no known word; the second is one, but lacks its number.
    for (const std::string text : {"hurry", "slow"}) {
        app.write("maps/2.vkx", R"({"notes": [{"text": ")" + text + R"("}]})");
        EXPECT_THROW(DrivingNotes("2"), ContentError) << text;
    }
}
