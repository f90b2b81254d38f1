#include "game/assets/BotChoice.h"

#include <gmock/gmock.h>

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
    const LevelData level = levelWithStarts(-1, {10, {"99"}});
    EXPECT_THAT(BotChoice::choose(level, 7),
                UnorderedElementsAre("3", "4", "5", "6", "8", "9", "10", "11", "12", "3"));
    EXPECT_EQ(BotChoice::folderOf(level), "bots/smart/");
}

TEST(BotChoice, ALevelsOwnListsAvoidThePlayersCarWhereTheyCan) {
    const LevelData level = levelWithStarts(12, {{"4", "2"}, {"2", "4", "9"}, {"4"}});
    EXPECT_THAT(BotChoice::choose(level, 4), ElementsAre("2", "9", "4"));
    EXPECT_EQ(BotChoice::folderOf(level), "bots/12/");
}

}  // namespace
