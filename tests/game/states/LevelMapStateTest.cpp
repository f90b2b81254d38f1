/*
 * Drives the level map through taps, swipes and waits, and checks the middle card, the chosen
 * level and the progress marker, which can differ from each other. The fixture boots a Player on
 * files with known mission records and replaces the listeners of the race signal, so that an
 * accepted race only writes its map into raced and leaves the state. Tests set the furthest level
 * through open(), before the map appears. The layout at several screen sizes is checked in
 * separate processes, on the game's own files.
 */
#include "game/states/LevelMapState.h"

#include <gmock/gmock.h>

#include "engine/app/Clock.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/TextField.h"
#include "engine/formats/Amf3.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "game/data/Inventory.h"
#include "game/data/Missions.h"
#include "game/gui/GUIAssets.h"
#include "game/gui/levelmap/LevelMapItemGUIRendo.h"
#include "game/gui/levelmap/NavigatorGUIRendo.h"
#include "game/gui/mission/MissionGUIRendo.h"
#include "support/Launch.h"

namespace {

namespace fs = std::filesystem;

constexpr double HOUR_MS = 3'600'000;

/// The game's files, but with mission records of the test's own: level N pays N for first place,
/// and every other level is in the desert.
class KnownMissions : public bake::TempFolder {
public:
    KnownMissions() {
        for (const auto& entry : fs::directory_iterator(Simulator::bakedAppFolder())) {
            const fs::path name = entry.path().filename();
            // The maps folder must be a real one here: through a link, the records written below
            // would land in the baked files themselves.
            if (name != "maps") fs::create_symlink(entry.path(), path() / name);
        }
        fs::create_directory(path() + "/maps");
        for (int id = 1; id <= GameConfig::LEVELS_COUNT; ++id) {
            // Odd levels get theme 4 and even ones theme 0, so two neighbouring cards show one
            // thumb of each kind.
            const Bytes record = Amf3::write(Value::object({{"theme", id % 2 * 4},
                                                            {"prizes", std::to_string(id)},
                                                            {"mission1Type", Missions::PLACE},
                                                            {"mission1Value", 3}}));
            std::ofstream(path() + "/maps/" + std::to_string(id) + ".mis", std::ios::binary)
                << std::string(record.begin(), record.end());
        }
    }
};

/// An accepted race only leaves the map.
class LevelMap : public testing::Test {
protected:
    LevelMap() {
        game.boot();
        state().raceSignal.removeAll();
        state().raceSignal.add([this] {
            raced = GameData::currentMapId;
            game.manager().stopCurrentState();
        });
    }

    LevelMapState& state() { return *game.manager().levelMapState; }
    int middle() { return game.find<NavigatorGUIRendo>()->currentId(); }

    void open(int maxLevel) {
        GameData::maxLevelId = maxLevel;
        game.openLevelMap();
    }

    void press(std::string_view name) {
        game.tap(name);
        game.frames(3);
    }

    /// Over the top of the cards, where nothing else answers.
    void swipe(double dx) {
        game.swipe({400, 43}, {400 + dx, 43});
        game.frames(3);
    }

    /// The level that the marker of the progress strip stands on.
    int marked() {
        // Turns x back into a level: level 1 stands at 13 and each further one 554 / 29, about
        // 19.1, to the right. Level 7 is at about 127.6, which gives 1 + 6.
        return 1 + static_cast<int>(std::lround((game.find("gr_point")->x() - 13) * 29 / 554));
    }

    // A negative hoursAgo puts the last race into the future.
    static void racedBonus(int id, double hoursAgo) {
        GameData::saves->saveValue("lbd" + std::to_string(id),
                                   Clock::epochMs() - hoursAgo * HOUR_MS);
    }

    // Declared before game, which takes this folder's path when it is constructed and is destroyed
    // before the files go.
    KnownMissions files;
    Player game{{.size = {960, 480}, .appFolder = files.path()}};
    std::string raced;
};

TEST_F(LevelMap, ItOpensOnTheFurthestLevelWithOnlyTheShownCardsRead) {
    // With 31 the map still opens on level 30, without a lock or a right arrow, while the marker
    // stands one step past the last level.
    for (const auto& [maxLevel, level] : {std::pair{1, 1}, {7, 7}, {31, 30}}) {
        open(maxLevel);
        EXPECT_EQ(std::tuple(middle(), GameData::mapNumber(), marked()),
                  std::tuple(level, level, maxLevel));
        EXPECT_EQ(game.find("left_btn") != nullptr, level > 1);
        EXPECT_EQ(game.find("right_btn") != nullptr, level < 30);
        EXPECT_EQ(game.find("lock") != nullptr, level < 30);
        EXPECT_TRUE(game.find("thumb0") && game.find("thumb4"));
        // Level 10 is at least three levels away from 1, 7 and 30, so its record must still be
        // unread.
        EXPECT_FALSE(Missions::current->items[10]);
        EXPECT_FALSE(GUIAssets::assetManager->getTextureAtlas("car2"));
    }
}

TEST_F(LevelMap, ArrowsSwipesAndTapsMoveTheCardsButChooseOnlyOpenLevels) {
    open(3);
    // Each row holds a move, then the level in the middle and the chosen one after it. The moves
    // build on each other, so a failure ends the test. 64 units are too short for a swipe and 65
    // are enough. Levels 4 and 5 can be looked at, but with 3 as the furthest level the choice and
    // the marker stay on 3.
    const std::tuple<std::function<void()>, int, int> moves[] = {
        {[&] { swipe(64); }, 3, 3},          {[&] { swipe(65); }, 2, 2},
        {[&] { press("level1"); }, 1, 1},    {[&] { swipe(200); }, 1, 1},
        {[&] { press("right_btn"); }, 2, 2}, {[&] { swipe(-65); }, 3, 3},
        {[&] { press("level4"); }, 4, 3},    {[&] { press("right_btn"); }, 5, 3},
        {[&] { press("left_btn"); }, 4, 3},
    };
    for (const auto& [move, shown, chosen] : moves) {
        move();
        ASSERT_EQ(std::tuple(middle(), GameData::mapNumber(), marked()),
                  std::tuple(shown, chosen, chosen));
    }
    // The filter goes by position, not by the lock: the closed level 4 in the middle has none, the
    // open level 3 beside it has one.
    EXPECT_FALSE(game.find("level4")->hasFilter());
    EXPECT_TRUE(game.find("level3")->hasFilter());
    EXPECT_TRUE(game.find("level4")->contains(game.find<MissionGUIRendo>()));
}

TEST_F(LevelMap, AFingerThatSlidesAcrossAnArrowMovesOneCard) {
    open(10);
    const Vec2 arrow = game.find("right_btn")->globalBounds().center();
    // The finger travels 70 units to the left, enough for a swipe. If the swipe and the arrow both
    // counted, the map would end on 12.
    game.swipe(arrow + Vec2{25, 140}, arrow + Vec2{-45, 140});
    EXPECT_EQ(middle(), 11);
}

TEST_F(LevelMap, RaceFirstBringsTheChosenLevelBackAndThenHandsOverItsMissions) {
    open(3);
    const std::weak_ptr<const Texture> background =
        GUIAssets::assetManager->getTexture("garage_bg");
    press("right_btn");
    press("race_btn");
    EXPECT_EQ(std::pair(raced, middle()), std::pair(std::string(), 3));

    // With level 3 back in the middle, the same button accepts the race. Level 3 pays 3 in the
    // test's records, so the prizes tell whose missions were handed over.
    press("race_btn");
    EXPECT_EQ(raced, "3");
    EXPECT_THAT(GameData::currentMissions->prizes, testing::ElementsAre(3));
    EXPECT_FALSE(Missions::current || GUIAssets::assetManager || game.find("race_btn"));
    EXPECT_TRUE(background.expired());
}

TEST_F(LevelMap, AQuickRaceStartsAtOnceWithTheCarsPrizes) {
    open(3);
    // The closed level 4 in the middle doesn't hold up a quick race, unlike a race on the chosen
    // level.
    press("right_btn");
    press("quick_btn");
    EXPECT_EQ(raced, "-1");
    EXPECT_THAT(GameData::currentMissions->prizes,
                testing::ElementsAre(1000, 800, 600, 500, 400, 300));
}

TEST_F(LevelMap, BackKeepsWhatTheGarageSharesAndLeavesItTheTopBar) {
    open(3);
    const std::weak_ptr<AssetManager> group = GUIAssets::assetManager;
    press("back_btn");
    game.waitForScreen();
    EXPECT_FALSE(group.expired() || game.find<NavigatorGUIRendo>());
    EXPECT_TRUE(Missions::current->items[3]);

    game.wait(0.2);
    // This is now the garage's button: it leads back to the map, on the chosen level 3, and starts
    // no race.
    press("race_btn");
    game.waitForScreen();
    EXPECT_EQ(std::pair(raced, middle()), std::pair(std::string(), 3));
}

TEST_F(LevelMap, TheBonusButtonOffersTheHighestBonusLevelThatIsReady) {
    struct Case {
        int maxLevel;
        std::array<double, 3> hoursAgo;  // levels 5, 15 and 25
        const char* text;
        const char* offered;
    };
    // A bonus level is ready 24 hours after its last race, if it isn't beyond maxLevel. With 17,
    // level 5 has 2 hours left and level 15 has 23, and the shorter wait is shown; -3 hours makes
    // it 24 + 3 = 27. The texts stop at the tens of seconds, since a little time passes before
    // they are read.
    const Case cases[] = {
        {4, {99, 99, 99}, "available after 4 race", ""},
        {5, {99, 99, 99}, "available now!", "5"},
        {20, {2, 99, 99}, "available now!", "15"},
        {20, {25, 2, 99}, "available now!", "5"},
        {17, {22, 1, 99}, "available in: 01:59:5", ""},
        {6, {-3, 99, 99}, "available in: 26:59:5", ""},
        {31, {99, 99, 99}, "available now!", "25"},
    };
    for (const auto& [maxLevel, hoursAgo, text, offered] : cases) {
        SCOPED_TRACE(maxLevel);
        for (int i = 0; i < 3; ++i) racedBonus(5 + 10 * i, hoursAgo[i]);
        raced.clear();
        open(maxLevel);
        EXPECT_TRUE(game.findText(text));
        EXPECT_EQ(game.find("bonus_btn")->hasFilter(), *offered == 0);
        // At 5 the map already opens on the bonus card, so the first press would start the race.
        if (maxLevel != 5) {
            press("bonus_btn");  // only brings its card to the middle
            EXPECT_EQ(raced, "");
        }
        press("bonus_btn");
        EXPECT_EQ(raced, offered);
    }
}

TEST_F(LevelMap, AWaitingBonusLevelCountsDownAndCanThenBeChosen) {
    // Leaves ten seconds of the 24 hours, so that the wait ends during the test.
    racedBonus(5, 24 - 10.0 / 3600);
    open(6);
    press("left_btn");
    EXPECT_EQ(std::pair(middle(), GameData::mapNumber()), std::pair(5, 6));
    EXPECT_TRUE(game.findText("Available in: 00:00:0") && game.find("thumb_bonus"));
    EXPECT_FALSE(game.find<MissionGUIRendo>());

    game.wait(10);
    EXPECT_FALSE(game.findText("Available in"));
    EXPECT_TRUE(game.findText("available now!"));
    // The end of the wait doesn't choose the level by itself; that takes a tap on its card.
    EXPECT_EQ(GameData::mapNumber(), 6);
    press("level5");
    EXPECT_EQ(GameData::mapNumber(), 5);
}

TEST_F(LevelMap, ACardShowsTheBestPlaceWithAMedalUpToThird) {
    for (const int place : {3, 4}) {
        Inventory::instance().saveLevelProgress(1, {.bp = place});
        open(1);
        EXPECT_TRUE(game.findText("Best position: " + std::to_string(place)));
        EXPECT_EQ(game.find("pr_3") != nullptr, place == 3);
    }
}

TEST(LevelMapLayout, TheNeighboursKeepToTheScreenWithTheirTitlesInSight) {
    for (const ScreenSize size : {ScreenSize{1280, 1024}, {1280, 720}, {2560, 1080}}) {
        // Expectations that fail in the other process are not counted in this one, so the status
        // carries them back: 0 means that none failed.
        const int status = inOwnProcess([&] {
            Player game({.size = size});
            game.boot();
            GameData::maxLevelId = 6;
            game.openLevelMap();
            const Rect middle = game.find("level6")->globalBounds();
            for (const int neighbour : {5, 7}) {
                const Rect card = game.find("level" + std::to_string(neighbour))->globalBounds();
                EXPECT_TRUE(card.x >= 0 && card.right() <= GameConfig::GAME_W) << neighbour;
                TextField& title = *game.findText("Level " + std::to_string(neighbour));
                // Its outline may touch the middle card's rim.
                const Rect letters = title.globalMatrix().apply(title.textBounds()).inflated(-2);
                EXPECT_FALSE(letters.intersects(middle)) << neighbour;
            }
            return int{testing::Test::HasFailure()};
        });
        EXPECT_EQ(status, 0) << size.width;
    }
}

}  // namespace
