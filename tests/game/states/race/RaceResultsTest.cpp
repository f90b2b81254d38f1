/*
 * Feeds RaceResults::process a place, a time and car statistics, and checks the payout, the
 * mission messages, the saved progress and the unlocking. enter() sets the current map and its
 * missions and finish() evaluates them, so enter() comes first. Money, kills and statistics stay
 * set from one finish to the next within a test.
 */
#include "game/states/race/RaceResults.h"

#include "engine/app/Clock.h"
#include "game/GameData.h"
#include "game/data/Inventory.h"
#include "game/data/Missions.h"
#include "game/data/SavesConfig.h"
#include "game/race/RaceValues.h"
#include "game/race/car/CarStats.h"
#include "support/EngineTest.h"

class RaceResultsTest : public EngineTest {
protected:
    RaceResultsTest() { GameData::init(SavesConfig::SO_NAME); }

    // The returned missions belong to GameData::currentMissions, so the reference is good only
    // until the next enter().
    LevelMissionsVO& enter(const std::string& mapId, int type = Missions::PLACE, int target = 2) {
        GameData::currentMapId = mapId;
        GameData::currentMissions = std::make_shared<LevelMissionsVO>();
        LevelMissionsVO& missions = *GameData::currentMissions;
        missions.mission1.emplace(true, type, 300, target);
        missions.mission2.emplace(false, Missions::AIR_TIME, 200, 10);
        missions.prizes = {120, 90, 60};
        return missions;
    }

    RaceResults finish(int place, double time = 30) {
        return RaceResults::process(place, time, stats);
    }

    CarStats stats;
    Inventory& inventory = Inventory::instance();
};

TEST_F(RaceResultsTest, AWinPaysEverythingUnlocksTheNextLevelAndPaysItsMissionsOnlyOnce) {
    enter("1");
    stats.airTime = 10;
    RaceValues::currentMoney = 7;
    RaceValues::kill = 3;
    const int before = inventory.bucks;
    const RaceResults first = finish(2);
    // The prize for second place, both missions, the money collected and 10 for each of the 3
    // kills: 627.
    EXPECT_EQ(first.total, 90 + 300 + 200 + 7 + 30);
    EXPECT_EQ(inventory.bucks, before + first.total);
    EXPECT_TRUE(first.roulette && first.flushMoney && first.flushMissions && first.flushSaves);
    EXPECT_EQ(GameData::saves->getInt(SavesConfig::MAX_LEVEL, 0), 2);
    EXPECT_EQ(GameData::reqHint, 4);
    EXPECT_EQ(inventory.levelProgress(1), (LevelProgressVO{true, true, 2}));

    // Money and kills count again, but the missions are already recorded as done: 60 + 7 + 30 =
    // 97. The worse place doesn't replace the best one.
    const RaceResults again = finish(3);
    EXPECT_EQ(again.total, 60 + 7 + 30);
    EXPECT_FALSE(again.roulette || again.flushMissions || again.flushSaves);
    EXPECT_EQ(GameData::reqHint, -1);
    EXPECT_EQ(inventory.levelProgress(1).bp, 2);
}

TEST_F(RaceResultsTest, ALostMissionSaysHowFarThePlayerGot) {
    const LevelMissionsVO& byPlace = enter("2");
    stats.airTime = 6.5;
    const RaceResults results = finish(4);
    EXPECT_EQ(byPlace.mission1->msg, "Not complete: 4/2");
    // The message rounds fractions up, 6.5 to 7 here and 40.1 to 41 below, so that a narrow miss
    // doesn't read 40/40.
    EXPECT_EQ(byPlace.mission2->msg, "Not complete: 7/10");
    EXPECT_EQ(results.total, 0);
    EXPECT_FALSE(results.flushMoney);
    EXPECT_EQ(inventory.levelProgress(2), (LevelProgressVO{.bp = 4}));

    const LevelMissionsVO& byTime = enter("3", Missions::TIME, 40);
    stats.airTime = 12;
    EXPECT_FALSE(finish(1, 40.1).roulette) << "the secondary mission alone wins no boxes";
    EXPECT_EQ(byTime.mission1->msg, "Not complete: 41/40");
    EXPECT_EQ(GameData::maxLevelId, 1);

    GameData::maxLevelId = 9;
    EXPECT_TRUE(finish(1, 40).roulette);
    EXPECT_EQ(GameData::maxLevelId, 9) << "an earlier level unlocks nothing";
}

TEST_F(RaceResultsTest, BonusLevelsAndQuickRacesHaveNoMissionsAndNoRecord) {
    RaceValues::currentMoney = 50;
    enter("-1");
    EXPECT_EQ(finish(1).total, 120 + 50);
    EXPECT_EQ(inventory.levelProgress(-1), LevelProgressVO{});

    // Bonus level 5 pays only the 50 collected, even for first place. It unlocks level 6 when it
    // is itself the furthest level, but changes nothing at 4 or 12.
    for (const auto& [highest, then] : {std::pair{4, 4}, {5, 6}, {12, 12}}) {
        GameData::maxLevelId = highest;
        enter("5");
        // Moves the clock on, so that the time saved in an earlier round can't pass for this
        // one's.
        sim.wait(1);
        EXPECT_EQ(finish(1).total, 50);
        EXPECT_EQ(GameData::maxLevelId, then);
        EXPECT_EQ(GameData::saves->getNumber("lbd5", 0), Clock::epochMs());
        EXPECT_EQ(inventory.levelProgress(5), LevelProgressVO{});
    }
}
