/*
 * Plays the main menu: the first start of a race, the two popups, the sound switch, the place of
 * the settings button and a drifting cloud. The sound test shares one save folder between its
 * launches, and the layout test starts a process for each screen size.
 */
#include "game/GameConfig.h"
#include "game/GameData.h"
#include "game/gui/menu/CloudGUI.h"
#include "game/gui/menu/CreditsGUI.h"
#include "game/gui/menu/MenuGUIRendo.h"
#include "game/gui/menu/OptionsGUI.h"
#include "game/sounds/MenuSounds.h"
#include "support/Launch.h"

namespace {

constexpr Vec2 BESIDE_POPUP{20, 240};

TEST(Menu, TheFirstPlayLeavesForLevelOneAndFreesTheScene) {
    Player game;
    game.boot();
    EXPECT_TRUE(MenuSounds::instance().inited);
    // Held weakly, so that the test doesn't keep the texture alive and expired() shows that
    // nothing else does.
    const std::weak_ptr<const Texture> cloud = game.find<CloudGUI>()->texture();
    game.tap("play_btn");
    EXPECT_EQ(GameData::currentMapId, "1");
    EXPECT_FALSE(game.find<MenuGUIRendo>());
    EXPECT_TRUE(cloud.expired());
}

TEST(Menu, TheCreditsReplaceTheOptionsAndBothCloseByTheCrossOrBesideThePanel) {
    Player game;
    game.boot();
    for (const bool credits : {false, true}) {
        for (const bool byCross : {false, true}) {
            game.tap("sett_btn");
            if (credits) game.tap("credits_btn");
            // A tap on the panel itself must close nothing, unlike the cross and the space beside
            // it.
            game.tap(Vec2{GameConfig::GAME_W / 2 - 95, 240});  // on the panel
            EXPECT_EQ(game.find<OptionsGUI>() != nullptr, !credits);
            EXPECT_EQ(game.find<CreditsGUI>() != nullptr, credits);
            EXPECT_FALSE(game.reachable(*game.find("play_btn")));

            byCross ? game.tap("x_btn") : game.tap(BESIDE_POPUP);
            EXPECT_FALSE(game.find<MenuPopup>());
        }
    }
}

TEST(Menu, TheSoundSwitchOutlastsTheRun) {
    const SaveFolder saves;
    // Each launch starts with what the one before saved, so the expected start alternates: on,
    // off, on.
    for (const bool wasOn : {true, false, true}) {
        launch(saves, 0, [&](Player& game) {
            game.boot();
            game.tap("sett_btn");
            EXPECT_EQ(GameConfig::sfx(), wasOn);
            game.tap("sfx_btn");
            EXPECT_EQ(GameConfig::sfx(), !wasOn);
            EXPECT_TRUE(game.find<OptionsGUI>());
        });
    }
}

TEST(Menu, SettingsKeepsToTheEdgeOfAnyScreen) {
    for (const ScreenSize size : {ScreenSize{1280, 1024}, {2560, 1080}}) {
        const int status = inOwnProcess([&] {
            Player game({.size = size});
            game.boot();
            EXPECT_NEAR(game.find("sett_btn")->globalBounds().right(), GameConfig::GAME_W - 13, 2);
            return int{testing::Test::HasFailure()};
        });
        EXPECT_EQ(status, 0) << size.width;
    }
}

TEST(Menu, ACloudThatHasLeftComesBackFromBeyondTheRightEdge) {
    Player game;
    game.boot();
    const CloudGUI& cloud = *game.find<CloudGUI>();
    Rect before = cloud.globalBounds();
    ASSERT_TRUE(game.waitUntil(
        [&] {
            // The cloud drifts left, so a larger x means that it has just been put back. At that
            // moment before still holds its last place, where its right edge had reached the left
            // edge of the screen.
            if (cloud.globalBounds().x > before.x) return true;
            before = cloud.globalBounds();
            return false;
        },
        110));
    EXPECT_NEAR(before.right(), 0, 0.3);
    EXPECT_NEAR(cloud.globalBounds().x, GameConfig::GAME_W, 1e-6);
    EXPECT_EQ(cloud.globalBounds().y, before.y);
}

}  // namespace
