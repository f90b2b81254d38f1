/*
 * Checks how missions and place prizes are built from a level's JSON record, from LevelSettings
 * and, for quick races, from a car's upgrade price. Saved progress feeds into the first of these,
 * and the last reads the CarsData statics.
 */
#include "game/data/Missions.h"

#include <gmock/gmock.h>

#include "engine/formats/Json.h"
#include "game/data/Inventory.h"
#include "game/data/car/CarsData.h"
#include "game/race/creator/LevelSettings.h"

using testing::ElementsAre;

TEST(Missions, ARecordGivesTheMissionsAndThoseAlreadyWonAreDone) {
    // Saved before parsing, because parseItem looks the progress up: with only pr set, mission1
    // comes out as won and mission2 does not.
    Inventory::instance().saveLevelProgress(4, {.pr = true});
    Missions::current = std::make_unique<Missions>();
    Missions::parseItem(4, Json::parse(R"({"mission1Type":1,"mission1Prize":300,"mission1Value":2,
        "mission2Type":12,"mission2Prize":150,"mission2Value":80,"prizes":"120,90,60.5","theme":3})",
                                       "f"));
    const LevelMissionsVO& level = *Missions::current->items[4];
    EXPECT_THAT(*level.mission1, testing::FieldsAre(false, true, Missions::PLACE, 2, 300, ""));
    EXPECT_THAT(*level.mission2, testing::FieldsAre(true, false, Missions::COIN, 80, 150, ""));
    EXPECT_THAT(level.prizes, ElementsAre(120, 90, 60));
    EXPECT_EQ(level.theme, 3);
    EXPECT_TRUE(level.getCoin());
    EXPECT_FALSE(level.getHidden());
    // Neither mission is about destroying things, so there is no object type to give.
    EXPECT_EQ(level.getDestType(3), -1);
}

TEST(Missions, SettingsCutTheTargetAndRoundThePrizes) {
    LevelSettings settings;
    settings.mission2Type = Missions::DESTROY_SNOWMAN;
    settings.mission2Value = 45.7;
    settings.prizes = "59.5, 10.4";
    const LevelMissionsVO level(settings);
    EXPECT_FALSE(level.mission1);
    // The target loses its fraction, 45.7 becoming 45, while the prize 59.5 goes up to 60.
    EXPECT_EQ(level.mission2->value, 45);
    EXPECT_THAT(level.prizes, ElementsAre(60, 10));
    for (const auto& [theme, prop] : {std::pair{6, 0}, {3, 4}, {1, -1}}) {
        EXPECT_EQ(level.getDestType(theme), prop);
    }
}

TEST(Missions, QuickRacePrizesFollowTheCarsUpgradePrice) {
    Missions missions;
    CarsData::UPGRADE_PRICES[2] = 1005;
    missions.generatePlacePrizes(2);
    // The places get 100, 80, 60, 50, 40 and 30 percent of 1005, with halves rounded up: 502.5
    // gives 503 and 301.5 gives 302.
    EXPECT_THAT(missions.quickMissions->prizes, ElementsAre(1005, 804, 603, 503, 402, 302));
    // No price is known for car 99, so the prizes are 0 instead of an error.
    missions.generatePlacePrizes(99);
    EXPECT_THAT(missions.quickMissions->prizes, ElementsAre(0, 0, 0, 0, 0, 0));
}
