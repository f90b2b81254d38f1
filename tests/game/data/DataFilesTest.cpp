#include <gmock/gmock.h>

#include "engine/app/AppFolder.h"
#include "engine/formats/ContentError.h"
#include "engine/formats/Xml.h"
#include "game/TuningFile.h"
#include "game/data/Inventory.h"
#include "game/data/Missions.h"
#include "game/data/ObjectsData.h"
#include "game/data/Quests.h"
#include "game/data/car/CarCatalogue.h"
#include "game/data/car/CarsData.h"
#include "game/race/item/ItemsData.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::FieldsAre;

namespace {

using DataFiles = EngineTest;

XmlElement shipped(const std::string& path) {
    return Xml::parse(AppFolder::readText(path), path);
}

Quests& startQuests() {
    Quests::parseXML(shipped("data/quests.xml"), shipped("data/quests_text.xml"));
    return *Quests::current;
}

}  // namespace

TEST_F(DataFiles, TuningReplacesWhatItNamesAndKeepsTheRest) {
    TuningFile::apply(shipped(TuningFile::FILE_NAME));
    TuningFile::apply(Xml::parse(R"(<data><stunts back_flip="2"/><stunts back_flip="3"/>
        <boosters><magnet radius="7"/></boosters><coins><item/><item value="4.9"/></coins></data>)",
                                 "f"));
    EXPECT_THAT((std::array{CarsData::F_FLIP_REWARD, CarsData::B_FLIP_REWARD}),
                ElementsAre(0.4, 2));
    EXPECT_THAT((std::array{ItemsData::MIN_BOT_DELAY, ItemsData::DELTA_BOT_DELAY, ItemsData::BOLT_R,
                            ItemsData::BOLT_TIME, ItemsData::BOLT_DISPLAY, ItemsData::TRAP_TIME,
                            ItemsData::TRAP_DISPLAY, ItemsData::BOMB_SPEED}),
                ElementsAre(0.5, 2.5, 640, 0.5, 1, 0.7, 1, 1000));
    EXPECT_THAT(Boosters::VALUES, ElementsAre(5, 2, 7));
    EXPECT_THAT(ObjectsData::COIN_VALUES, ElementsAre(1, 4, 100, 1000, 10000));
    EXPECT_THROW(TuningFile::apply(Xml::parse("<data><stunts back_flip='x'/></data>", "f")),
                 ContentError);
}

TEST_F(DataFiles, TheCatalogueNeedsEveryCarWithItsPrices) {
    const XmlElement file = shipped(CarCatalogue::FILE_NAME);
    const CarData harley = CarCatalogue::parse(file).at(2);
    EXPECT_THAT(harley,
                FieldsAre(2, "Bob Harley", 1000, 10,
                          ElementsAre(FieldsAre(1500, 3, 24, false), FieldsAre(1500, 3, 50, false),
                                      FieldsAre(1500, 2, 35, false), FieldsAre(1500, 2, 25, false)),
                          false, 1, "Like us on Facebook"));
    EXPECT_EQ(CarsData::UPGRADE_PRICES[15], 15000);

    std::array broken{file, file, file, file};
    broken[0].children.pop_back();
    broken[1].children[0].children.pop_back();
    broken[2].children[0].attributes[0].second = "99";
    broken[3].children[0].attributes[2].second = "-5";
    for (const XmlElement& each : broken) EXPECT_THROW(CarCatalogue::parse(each), ContentError);

    XmlElement bucksOnly = file;
    std::erase_if(bucksOnly.children[2].attributes,
                  [](const auto& attribute) { return attribute.first == "diamonds"; });
    EXPECT_EQ(CarCatalogue::parse(bucksOnly).at(3).diamonds, 0);
}

TEST_F(DataFiles, EveryMissionHasASentenceWithNothingLeftToFill) {
    EXPECT_EQ(Missions::describe({true, Missions::PLACE, 200, 3}, 6), "");
    Missions::parseTextsXML(shipped("data/missions_text.xml"));
    Missions::parseTextsXML({});
    EXPECT_EQ(Missions::describe({true, Missions::TIME, 200, 45}, 0),
              "Complete level in 45 seconds");
    EXPECT_EQ(Missions::describe({false, Missions::DESTROY_SNOWMAN, 200, 3}, 3),
              "Destroy 3 skeletons to win $200");
    for (int type = Missions::BACK_FLIP; type <= Missions::COIN; ++type) {
        EXPECT_THAT(Missions::describe({false, type, 200, 3}, 6),
                    testing::MatchesRegex("[^%]* 3 [^%]*\\$200[^%]*"));
    }
}

TEST_F(DataFiles, QuestsAddUpOverRacesAndMakeWayOnlyOnceComplete) {
    Quests& quests = startQuests();
    EXPECT_THAT(quests.activesIds, ElementsAre(0, 1, 2));
    EXPECT_TRUE(quests.checkQuest(*quests.actives[0], {}));
    EXPECT_FALSE(quests.checkQuest(*quests.actives[1], {.coins = 150}));
    for (const int pos : {0, 1}) quests.replaceQuest(pos, quests.generateQuest());
    quests.saveActives();

    Quests& later = startQuests();
    EXPECT_THAT(later.activesIds, ElementsAre(1, 2, 3));
    EXPECT_TRUE(later.checkQuest(*later.tasks.at(Quests::TASK_COIN), {.coins = 50}));
    EXPECT_EQ(later.generateQuest(), &later.items[4]);
    later.items[4].require = 2;
    EXPECT_EQ(later.generateQuest(), nullptr);

    QuestVO inRace{.type = Quests::TYPE_RACE, .task = Quests::TASK_BACK_FLIP, .taskValue = 3};
    for (const int flips : {2, 2, 3}) {
        EXPECT_EQ(later.checkQuest(inRace, {.backFlips = flips}), flips == 3);
    }
}
