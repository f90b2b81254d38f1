/*
 * Parses tuning, car catalogue, mission and quest data and checks what ends up in the game's
 * shared values. Some input is the shipped XML and some is written inline, so that single values
 * can be left out or damaged. Much of the result lives in statics, which means that a second parse
 * within a test starts from what the first one left there. The quest test also goes through a
 * save: it stores the active quests, parses again and continues with the new object.
 */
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

// Parsing sets up Quests::current anew from the files and the saved progress, so a second call
// acts as a restart. The reference belongs to the object current at that call; take a new one
// after calling this again.
Quests& startQuests() {
    Quests::parseXML(shipped("data/quests.xml"), shipped("data/quests_text.xml"));
    return *Quests::current;
}

}  // namespace

TEST_F(DataFiles, TuningReplacesWhatItNamesAndKeepsTheRest) {
    TuningFile::apply(Xml::parse(R"(<data><stunts front_flip="0.1" back_flip="0.2"/>
        <items bot_min_delay="1" bot_max_delay="4">
            <bolt radius="5" time="6" display_time="7"/><trap time="8" display_time="9"/>
            <bomb speed="11"/></items>
        <boosters><boost time="12"/><multiplier value="3"/><magnet radius="13"/></boosters>
        <coins><item value="2"/><item value="20"/><item value="200"/><item value="2000"/>
            <item value="20000"/><item value="9"/></coins></data>)",
                                 "every"));
    // Reads the statics when called, so the same lambda shows the state after either apply. The
    // second entry is a difference: a maximum delay of 4 less a minimum of 1 gives 3.
    const auto items = [] {
        return std::array{ItemsData::MIN_BOT_DELAY, ItemsData::DELTA_BOT_DELAY,
                          ItemsData::BOLT_R,        ItemsData::BOLT_TIME,
                          ItemsData::BOLT_DISPLAY,  ItemsData::TRAP_TIME,
                          ItemsData::TRAP_DISPLAY,  ItemsData::BOMB_SPEED};
    };
    EXPECT_THAT(items(), ElementsAre(1, 3, 5, 6, 7, 8, 9, 11));
    EXPECT_THAT(Boosters::VALUES, ElementsAre(12, 3, 13));
    // There are five coin values, so the sixth item, 9, is ignored.
    EXPECT_THAT(ObjectsData::COIN_VALUES, ElementsAre(2, 20, 200, 2000, 20000));

    // The first of two stunts elements wins, giving 2 and not 3. Coin items go by position: the
    // empty one keeps the earlier 2, and 4.9 in second place is cut to 4.
    TuningFile::apply(Xml::parse(R"(<data><stunts back_flip="2"/><stunts back_flip="3"/>
        <boosters><magnet radius="7"/></boosters><coins><item/><item value="4.9"/></coins></data>)",
                                 "some"));
    EXPECT_THAT((std::array{CarsData::F_FLIP_REWARD, CarsData::B_FLIP_REWARD}),
                ElementsAre(0.1, 2));
    EXPECT_THAT(items(), ElementsAre(1, 3, 5, 6, 7, 8, 9, 11));
    EXPECT_THAT(Boosters::VALUES, ElementsAre(12, 3, 7));
    EXPECT_THAT(ObjectsData::COIN_VALUES, ElementsAre(2, 4, 200, 2000, 20000));
    EXPECT_THROW(TuningFile::apply(Xml::parse("<data><stunts back_flip='x'/></data>", "f")),
                 ContentError);
}

TEST_F(DataFiles, TheCatalogueNeedsEveryCarWithItsPrices) {
    // Car N costs N00 bucks and N diamonds, and its upgrades N10 to N40 bucks a level.
    std::string source = "<data>";
    for (int id = 1; id <= CarsData::CARS_COUNT; ++id) {
        const std::string n = std::to_string(id);
        source += "<car id='" + n + "' name='Car " + n + "' price='" + n + "00' diamonds='" + n +
                  (id == 2 ? "' special='1' info='Ask a friend'>" : "'>") + "<parrot engine='" + n +
                  "1' wheel='" + n + "2' handling='" + n + "4'/><engine price='" + n +
                  "10' count='1'/><wheel price='" + n + "20' count='2'/><boost price='" + n +
                  "30' count='3'/><handling price='" + n + "40' count='4'/></car>";
    }
    const XmlElement file = Xml::parse(source + "</data>", "cars");
    const std::vector<CarData> cars = CarCatalogue::parse(file);
    // An upgrade holds its price, its number of levels and its parrot value. The parrot element
    // names no boost, so that one reads as 0 instead of failing.
    EXPECT_THAT(cars.at(2),
                FieldsAre(2, "Car 2", 200, 2,
                          ElementsAre(FieldsAre(210, 1, 21, false), FieldsAre(220, 2, 22, false),
                                      FieldsAre(230, 3, 0, false), FieldsAre(240, 4, 24, false)),
                          false, 1, "Ask a friend"));
    EXPECT_THAT(cars.at(3), FieldsAre(3, "Car 3", 300, 3, testing::_, false, 0, ""));
    // Car 15's upgrades cost 1510 to 1540, and the value kept is the dearest.
    EXPECT_EQ(CarsData::UPGRADE_PRICES[15], 1540);

    // One fault per copy: the last car is missing, the first car lacks its handling element, its
    // id is 99, and its price is negative. The indices rely on the order in which the attributes
    // were written above.
    std::array broken{file, file, file, file};
    broken[0].children.pop_back();
    broken[1].children[0].children.pop_back();
    broken[2].children[0].attributes[0].second = "99";
    broken[3].children[0].attributes[2].second = "-5";
    for (const XmlElement& each : broken) EXPECT_THROW(CarCatalogue::parse(each), ContentError);

    // Children count from 0, so this is car 3. Missing diamonds mean a price of 0, unlike the
    // faults above, which are refused.
    XmlElement bucksOnly = file;
    std::erase_if(bucksOnly.children[2].attributes,
                  [](const auto& attribute) { return attribute.first == "diamonds"; });
    EXPECT_EQ(CarCatalogue::parse(bucksOnly).at(3).diamonds, 0);
}

TEST_F(DataFiles, EveryMissionHasASentenceWithNothingLeftToFill) {
    // Has to come before the texts are parsed, because it checks that a mission without a text
    // gives an empty sentence.
    EXPECT_EQ(Missions::describe({true, Missions::PLACE, 200, 3}, 6), "");
    Missions::parseTextsXML(shipped("data/missions_text.xml"));
    // An empty element must not wipe the texts just read.
    Missions::parseTextsXML({});
    // With the leading flag set the sentence leaves out the prize; with it clear, as below, it
    // ends in the sum to win.
    EXPECT_EQ(Missions::describe({true, Missions::TIME, 200, 45}, 0),
              "Complete level in 45 seconds");
    // The second argument is the theme, and theme 3 turns the snowmen into skeletons.
    EXPECT_EQ(Missions::describe({false, Missions::DESTROY_SNOWMAN, 200, 3}, 3),
              "Destroy 3 skeletons to win $200");
    for (int type = Missions::BACK_FLIP; type <= Missions::COIN; ++type) {
        // The pattern has to match the whole sentence, so a percent sign left anywhere in it
        // fails, as does a missing count or prize.
        EXPECT_THAT(Missions::describe({false, type, 200, 3}, 6),
                    testing::MatchesRegex("[^%]* 3 [^%]*\\$200[^%]*"));
    }
}

TEST_F(DataFiles, QuestsAddUpOverRacesAndMakeWayOnlyOnceComplete) {
    Quests& quests = startQuests();
    EXPECT_THAT(quests.activesIds, ElementsAre(0, 1, 2));
    EXPECT_TRUE(quests.checkQuest(*quests.actives[0], {}));
    EXPECT_FALSE(quests.checkQuest(*quests.actives[1], {.coins = 150}));
    // Both places are offered a new quest, but only quest 0 is complete. It gives way to quest 3,
    // while quest 1 stays although its coins have begun to count.
    for (const int pos : {0, 1}) quests.replaceQuest(pos, quests.generateQuest());
    quests.saveActives();

    Quests& later = startQuests();
    EXPECT_THAT(later.activesIds, ElementsAre(1, 2, 3));
    // These 50 coins are enough only because the 150 from before the save still count.
    EXPECT_TRUE(later.checkQuest(*later.tasks.at(Quests::TASK_COIN), {.coins = 50}));
    EXPECT_EQ(later.generateQuest(), &later.items[4]);
    // With its requirement raised to 2, quest 4 is no longer on offer, and generateQuest returns
    // null when it has nothing to give.
    later.items[4].require = 2;
    EXPECT_EQ(later.generateQuest(), nullptr);

    // A race quest does not add up: 2 and 2 flips in separate races stay short of 3, and only 3 in
    // a single race completes it.
    QuestVO inRace{.type = Quests::TYPE_RACE, .task = Quests::TASK_BACK_FLIP, .taskValue = 3};
    for (const int flips : {2, 2, 3}) {
        EXPECT_EQ(later.checkQuest(inRace, {.backFlips = flips}), flips == 3);
    }
}
