/*
 * Follows the daily rewards from counting days to the prizes a player keeps. DailyStreak is tested
 * on its own against a simulated clock, and the windows are played through in full launches that
 * share one save folder. RouletteGUIRnedo::pick takes the random number as an argument, so the
 * remaining tests can fix the draw and check weights and prize lists exactly.
 */
#include <map>
#include <numeric>

#include "game/DailyStreak.h"
#include "game/data/Inventory.h"
#include "game/data/RouletteData.h"
#include "game/gui/GUIAssets.h"
#include "game/gui/daily/DailyPrizeGUI.h"
#include "game/gui/roulette/RouletteGUIRnedo.h"
#include "game/gui/roulette/RouletteItemGUIRnedo.h"
#include "support/Launch.h"

namespace {

TEST(DailyStreak, CountsDaysInARowUpToSixAndStartsOverAfterAGap) {
    Simulator sim;
    SaveLocalUtil saves("streak");
    const double first = sim.backend.startDate;
    // Pairs of start day and expected count. A second start on day 0 gives 0, day 6 stays at the
    // limit of 6, and day 8 begins again because day 7 was missed. A clock set back to day -3
    // gives 0 and leaves the streak intact, so day 9 still counts as 2.
    const std::pair<int, int> startsAndDays[] = {{0, 1}, {0, 0}, {1, 2}, {2, 3},  {3, 4}, {4, 5},
                                                 {5, 6}, {6, 6}, {8, 1}, {-3, 0}, {9, 2}};
    for (const auto& [start, day] : startsAndDays) {
        // Going back to the first date makes the table's days absolute; otherwise passDays would
        // add them up.
        sim.backend.startDate = first;
        sim.passDays(start);
        EXPECT_EQ(DailyStreak::check(saves).day, day) << "start on day " << start;
    }
    for (const auto& [stored, day] : {std::pair<Value, int>{40, 6}, {-3, 1}, {"two", 1}}) {
        // Damaged counts must also give a legal day: 40 is held at 6, while -3 and text start over
        // at 1.
        saves.saveValue("cd", stored);
        sim.passDays(1);
        EXPECT_EQ(DailyStreak::check(saves).day, day);
    }
}

TEST(PrizeWindows, TheSecondDayPaysDiamondsAndOneBoxAndBothOutlastARestart) {
    const SaveFolder saves;
    const auto winnings = [] {
        const Inventory& inventory = Inventory::instance();
        // A box holds one booster or five diamonds.
        return inventory.diamonds +
               5 * std::reduce(inventory.boosters.begin(), inventory.boosters.end());
    };
    // The number is the day of the launch, so the last two launches fall on the same day and the
    // later one must not pay again.
    launch(saves, 0, [](Player& game) {
        game.boot();
        EXPECT_FALSE(game.find<DailyPrizeGUI>());
    });
    launch(saves, 1, [&](Player& game) {
        game.boot();
        // This tap closes the prize window and brings up the boxes. The next one lands beside them
        // and must change nothing, the one after opens a box, and the last closes the roulette.
        game.tap(Vec2{5, 5});
        EXPECT_EQ(Inventory::instance().diamonds, 10);
        ASSERT_TRUE(game.find<RouletteItemGUIRnedo>());
        game.tap(Vec2{5, 5});
        game.tap(*game.find<RouletteItemGUIRnedo>());
        ASSERT_TRUE(game.findText("Tap to close"));
        game.tap(*game.find<RouletteItemGUIRnedo>());
        EXPECT_FALSE(game.find<RouletteGUIRnedo>() || GUIAssets::assetDailyRoulette);
        // 10 diamonds from the day plus a box worth 5, whichever prize it held.
        EXPECT_EQ(winnings(), 15);
    });
    launch(saves, 1, [&](Player& game) {
        game.boot();
        EXPECT_FALSE(game.find<DailyPrizeGUI>());
        EXPECT_EQ(winnings(), 15);
    });
}

TEST(PrizeWindows, TheDrawFollowsTheWeights) {
    // The chance is scaled by the sum of the weights: 0.49 of 4 is 1.96 and falls in the second
    // prize, while 0.5 gives exactly 2 and belongs to the third. Prizes of weight 0 are passed
    // over, but if the whole list weighs 0 the first one is given.
    const std::tuple<std::vector<double>, double, int> draws[] = {
        {{1, 1, 1, 1}, 0.49, 1}, {{1, 1, 1, 1}, 0.5, 2}, {{1, 0, 0, 0}, 0.999, 0},
        {{0, 0, 3, 1}, 0, 2},    {{0, 0, 0, 0}, 0.7, 0},
    };
    for (const auto& [weights, chance, expected] : draws) {
        std::vector<RouletteItemVO> prizes;
        for (const double weight : weights) prizes.push_back({int(prizes.size()), 1, weight});
        EXPECT_EQ(RouletteGUIRnedo::pick(prizes, chance).type, expected) << chance;
    }
}

TEST(PrizeWindows, TheBoxesAfterTheFirstLevelHoldTheNitroAndLaterOnesEachPrizeAlike) {
    // How many of eight evenly spread draws give each prize, with its amount.
    const auto draws = [](std::string_view map) {
        RouletteData::fillItems(map);
        std::map<std::pair<int, int>, int> drawn;
        // Draws from the middle of each eighth stay clear of the borders between prizes. These
        // fractions are exact in binary, so the loop makes eight turns without rounding trouble.
        for (double chance = 1.0 / 16; chance < 1; chance += 1.0 / 8) {
            const RouletteItemVO& prize = RouletteGUIRnedo::pick(RouletteData::items, chance);
            ++drawn[{prize.type, prize.amount}];
        }
        return drawn;
    };
    using Drawn = std::map<std::pair<int, int>, int>;
    EXPECT_EQ(draws("1"), (Drawn{{{RouletteData::BOOSTER_BOOST, 1}, 8}}));
    // Map 11 must not be taken for map 1, and an empty name gets the ordinary prizes too.
    for (const std::string_view map : {"2", "11", ""}) {
        EXPECT_EQ(draws(map), (Drawn{{{RouletteData::BOOSTER_BOOST, 1}, 2},
                                     {{RouletteData::BOOSTER_COIN_X2, 1}, 2},
                                     {{RouletteData::BOOSTER_MAGNET, 1}, 2},
                                     {{RouletteData::DIAMOND, 5}, 2}}))
            << map;
    }
}

}  // namespace
