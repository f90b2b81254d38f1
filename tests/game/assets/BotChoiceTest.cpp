/*
 * Checks how bots are given to a level's start places: a quick race (level id -1) draws on a fixed
 * pool, while a numbered level uses the ids listed at its starts.
 */
#include "game/assets/BotChoice.h"

#include <gmock/gmock.h>

#include "engine/formats/ContentError.h"
#include "game/race/creator/LevelData.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

LevelData levelWithStarts(int id, const std::vector<std::vector<std::string>>& starts) {
    LevelData level;
    level.id = id;
    auto& layer = level.layers.emplace_back().emplace();
    for (const auto& ids : starts) layer.push_back(BotStartRecord{{}, ids});
    return level;
}

TEST(BotChoice, AQuickRaceUsesUpThePoolWithoutThePlayersCarAndThenRepeatsItsFirst) {
    // Ten starts list only 99, which a quick race ignores. The pool of 3 to 12 without car 7 fills
    // nine of them, so the tenth wraps round to 3.
    const LevelData level = levelWithStarts(-1, {10, {"99"}});
    EXPECT_THAT(BotChoice::choose(level, 7),
                UnorderedElementsAre("3", "4", "5", "6", "8", "9", "10", "11", "12", "3"));
    EXPECT_EQ(BotChoice::folderOf(level), "bots/smart/");
}

TEST(BotChoice, ALevelsOwnListsAvoidThePlayersCarWhereTheyCan) {
    // The player drives 4, so the first start takes 2, the second passes over the used 2 and the 4
    // for 9, and the third has nothing but 4.
    const LevelData level = levelWithStarts(12, {{"4", "2"}, {"2", "4", "9"}, {"4"}});
    EXPECT_THAT(BotChoice::choose(level, 4), ElementsAre("2", "9", "4"));
    EXPECT_EQ(BotChoice::folderOf(level), "bots/12/");
}

TEST(BotChoice, AStartThatNamesNoBotIsRefusedWithItsLevelsFile) {
    const std::string file = R"({"settings": {"gravityY": 900}, "layers": [[
        {"className": "BotWP", "params": {"ids": "3"}},
        {"className": "BotWP", "params": {"x": 10}}]]})";
    LevelData level = LevelData::parse(file, "maps/9.vkx");
    level.id = 9;
    // Starts are counted from 0, so the second record is start 1.
    EXPECT_THAT(
        [&] { BotChoice::choose(level, 1); },
        testing::ThrowsMessage<ContentError>("maps/9.vkx: bot start 1 names no bot in \"ids\""));
    level.id = -1;  // a quick race brings its own
    EXPECT_EQ(BotChoice::choose(level, 1).size(), 2U);
}

}  // namespace
