/*
 * Runs races to a chosen finishing place and reads the result screen by the names of its texts and
 * buttons. The first test follows the payout, from the wait for the free boxes through the
 * count-up to a second race that pays less. The second test changes map and place between races to
 * see when a rating is asked for, then taps the buttons that lead out of the game.
 */
#include "extentions/ExtentionManager.h"
#include "extentions/WebAddresses.h"
#include "game/gui/roulette/RouletteItemGUIRnedo.h"
#include "game/sounds/RaceSounds.h"
#include "sound/Snd.h"
#include "support/RaceTest.h"

class LevelCompleteTest : public RaceTest {
protected:
    long scoresSubmitted() {
        return std::ranges::count_if(game.backend.services().games.calls, [](const auto& call) {
            return call.starts_with("submitScore");
        });
    }
};

TEST_F(LevelCompleteTest, TheRowsWaitForTheFreeBoxesAndThenCountUpToTheTotal) {
    open();
    RaceValues::kill = 2;
    RaceValues::currentMoney = 10;
    finishIn(1);
    game.wait(4);
    EXPECT_FALSE(game.findText("Place: 1") || game.reachable(*game.find("next_btn")));
    EXPECT_EQ(scoresSubmitted(), 0);
    EXPECT_EQ(text("mission1_value"), "");
    EXPECT_EQ(text("mission2_value"), "Not complete: 0/3");

    // The first tap picks a box and the second, in the corner, moves on; the score may go out only
    // in the course of these steps.
    game.tap(*game.find<RouletteItemGUIRnedo>());
    game.wait(1);
    game.tap(Vec2{20, 20});
    EXPECT_EQ(scoresSubmitted(), 1);
    game.wait(1);
    // One second into the count, about half of the 120 for first place is shown, and the total
    // equals it because no other row has started.
    EXPECT_NEAR(std::stoi(text("place_icon_value")), 60, 15);
    EXPECT_EQ(text("Money earned:"), text("place_icon_value"));
    EXPECT_EQ(RaceSounds::instance().coin->volume(), 1);

    game.wait(2.2);
    // The total is the sum of the rows: 120 + 20 + 10 + 300 = 450.
    for (const auto& [name, shown] : {std::pair{"place_icon_value", "120$"},
                                      {"kill_icon_value", "20$"},
                                      {"coin_lc_icon_value", "10$"},
                                      {"mission1_value", "300$"},
                                      {"Money earned:", "450$"},
                                      {"Score:", "599"}}) {
        EXPECT_EQ(text(name), shown);
    }
    EXPECT_EQ(RaceSounds::instance().coin->volume(), 0);
    EXPECT_GT(game.find("restart_btn")->scaleX(), 1) << "a mission is still to be won";

    game.tap("restart_btn");
    Races::start(game);
    finishIn(4);
    game.wait(4.5);
    EXPECT_EQ(text("mission1_value"), "Claimed");
    EXPECT_EQ(text("place_icon_value"), "0$");
    EXPECT_EQ(text("Money earned:"), "");
}

TEST_F(LevelCompleteTest, OnlyAGoodPlaceOnALaterLevelIsAskedForARating) {
    settings.mission1Value = 0;
    open();
    // The only row that asks comes last, so its button is still there for the taps below.
    for (const auto& [map, place, asked] :
         {std::tuple{"2", 1, false}, {"3", 4, false}, {"-1", 1, false}, {"3", 3, true}}) {
        GameData::currentMapId = map;
        restart();
        finishIn(place);
        game.wait(1.1);
        EXPECT_EQ(game.find("rate_btn") != nullptr, asked) << map << ' ' << place;
    }
    WebAddresses::appStoreHost = WebAddresses::shareHost = WebAddresses::pictureHost = "store.test";
    WebAddresses::makerPage = "https://maker.test/page";
    game.tap("rate_btn");
    game.tap("g_btn");
    EXPECT_FALSE(game.find("rate_btn"));
    EXPECT_EQ(GameData::saves->getInt("rtd", 0), 1);
    EXPECT_EQ(game.backend.openedUrls.size(), 2u);

    ExtentionManager::initExtentions();
    const auto& calls = game.backend.services().social.calls;
    game.frames(5);
    // Counted after five frames, so that calls made while the extensions start are not taken for
    // the tap's.
    const std::size_t before = calls.size();
    game.tap("fb_btn");
    EXPECT_GT(calls.size(), before);
}
