/*
 * Follows the game from its first frame to the menu, through loss of focus and behind the cover
 * between screens, and ends with the draw of quick race maps. Most tests run a whole simulated
 * game; events injected into its backend take effect on the next frame, which is why frames(1)
 * comes before the checks.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/formats/ContentError.h"
#include "game/GameConfig.h"
#include "game/GameData.h"
#include "game/QuickRaceMaps.h"
#include "game/gui/GUIPreloader.h"
#include "support/Launch.h"
#include "utils/input/KeyState.h"

namespace {

TEST(StartUp, TheScreenDecidesTheStageAndTheQuality) {
    // The stage is 480 high and its width follows the screen, rounded down: 1136 * 480 / 641 =
    // 850.7 gives 850. The shift is half of what exceeds 640, here 105, and is negative on a
    // narrower stage: (600 - 640) / 2 = -20. The art changes between heights 640 and 641.
    const std::tuple<int, int, double, double, const char*> screens[] = {
        {800, 480, 800, 80, "sd"},      {1136, 640, 852, 106, "sd"},
        {1136, 641, 850, 105, "h960"},  {1920, 1080, 853, 106.5, "h960"},
        {1280, 1024, 600, -20, "h960"}, {2048, 1536, 640, 0, "h960"},
    };
    for (const auto& [width, height, stageWidth, shift, folder] : screens) {
        GameConfig::fitScreen(width, height);
        EXPECT_EQ(std::tie(GameConfig::GAME_W, GameConfig::GUI_DX, GameConfig::artType),
                  std::tie(stageWidth, shift, folder));
    }
}

TEST(StartUp, ThePictureGivesWayToTheCoverAndTheCoverToTheMenu) {
    Player game;
    EXPECT_TRUE(Main::loader && game.backend.fullScreen && game.backend.keptAwake);
    ASSERT_TRUE(game.waitUntil([] { return !Main::loader; }));
    EXPECT_TRUE(GUIPreloader::instance().active());
    EXPECT_EQ(GUIPreloader::instance().dbCardId, 13);
    game.boot();
}

TEST(StartUp, InImmersiveModeItWaitsForTheResizeAndTakesThatSize) {
    Simulator sim;
    sim.backend.immersiveSize = {1000, 480};
    Main game(sim.app);
    sim.wait(1);
    // Nothing is built before the resize, since the size known until then is not the final one.
    EXPECT_EQ(sim.stage().numChildren(), 0);
    sim.backend.inject(AppEvent::Resize);
    sim.frames(1);
    EXPECT_EQ(GameConfig::GAME_W, 1000);
    EXPECT_FALSE(sim.backend.fullScreen);
}

TEST(StartUp, AMissingFontIsAnErrorAndNoEndlessWait) {
    const bake::TempFolder empty;
    Player game({.appFolder = empty.path()});
    EXPECT_THAT([&] { game.boot(); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("fonts/default_font")));
}

TEST(Main, DeactivationStopsTheStageAndWritesTheStoresAndTheBackKeyGoesNowhere) {
    const SaveFolder saves;
    Player game({.saveFolder = saves.path()});
    game.boot();
    game.key(KeyCode::BACK, true);
    game.key('A', true);
    game.frames(1);
    // The back key is swallowed, while 'A' shows that other keys still arrive.
    EXPECT_FALSE(KeyState::isDown(KeyCode::BACK));
    EXPECT_TRUE(KeyState::isDown('A'));

    // Kept in memory only, so finding it in the file proves that the deactivation wrote it.
    GameData::saves->saveValue("unwritten", 1, false);
    // Repeated events must not add up: after two deactivations one activation starts the stage
    // again.
    for (const auto event : {AppEvent::Activate, AppEvent::Deactivate, AppEvent::Deactivate}) {
        game.backend.inject(event);
    }
    game.frames(1);
    EXPECT_FALSE(game.stage().started());
    EXPECT_THAT(saves.read("tq_store.json"), testing::HasSubstr("unwritten"));
    game.backend.inject(AppEvent::Activate);
    game.frames(1);
    EXPECT_TRUE(game.stage().started());
}

TEST(Cover, CallsBackOnceWhenOpaqueAndNotAtAllIfHiddenFirst) {
    Player game;
    game.boot();
    GUIPreloader& cover = GUIPreloader::instance();
    std::string calls;
    cover.show(
        true, [&] { calls += "cancelled "; }, 2);
    // Hidden before it is opaque, so this callback is dropped for good.
    cover.hide();
    cover.show(
        true, [&] { calls += cover.alpha() == 1 ? "opaque " : "early ", cover.hide(); }, 3);
    // The cover is already on its way, so this call changes neither the callback nor the card,
    // which stays 3.
    cover.show(
        true, [&] { calls += "second "; }, 4);
    game.waitForScreen();
    EXPECT_EQ(calls, "opaque ");
    EXPECT_EQ(cover.dbCardId, 3);
}

TEST(QuickRaceMaps, FollowTheCarsGroupAndNeverRepeatAtOnce) {
    // Cars 5 and 6 and cars 10 and 11 lie on either side of a change of group.
    for (auto [car, folder] :
         {std::pair{5, "smart1"}, {6, "smart2"}, {10, "smart2"}, {11, "smart3"}}) {
        EXPECT_THAT(QuickRaceMaps::drawPath(car), testing::HasSubstr(folder));
    }
    std::set<std::string> seen;
    std::string last;
    for (int race = 0; race < 200; ++race) {
        const std::string path = QuickRaceMaps::drawPath(1);
        // The exchange hands back the previous path while storing the new one; the first is
        // compared with an empty string.
        EXPECT_NE(path, std::exchange(last, path));
        seen.insert(path);
    }
    EXPECT_EQ(seen.size(), 8u);
    // The set is sorted as text, which for single digits is also number order, so the last entry
    // is the highest map.
    EXPECT_EQ(*seen.rbegin(), "maps/smart1/8.vkx");
}

}  // namespace
