/*
 * Takes races through loading, countdown, pause, finish, restart and close, largely by waiting
 * fixed times between taps and reading the state in between. Tests on the shared RaceTest fixture
 * change its settings before open(), which builds the race from them. The test of the saved
 * winnings uses two launches over one save folder instead, to read them back after a fresh start.
 */
#include "extentions/AdManager.h"
#include "extentions/ExtentionManager.h"
#include "game/gui/HintGUI.h"
#include "game/gui/ingame/InGameGUI.h"
#include "game/gui/ingame/LevelCompleteGUI.h"
#include "game/gui/ingame/LightsGUIRendo.h"
#include "game/gui/ingame/ObjectivesGUI.h"
#include "game/gui/ingame/PauseGUIRendo.h"
#include "game/gui/loader/LevelLoaderRendo.h"
#include "game/race/item/ItemsData.h"
#include "game/sounds/RaceSounds.h"
#include "game/states/GarageState.h"
#include "game/states/PreRaceState.h"
#include "playtest/Allocations.h"
#include "sound/SoundPitch.h"
#include "support/Launch.h"
#include "support/RaceTest.h"

TEST_F(RaceTest, TheLoadingScreenTakesATapOnlyOnceTheRaceIsBuilt) {
    Races::choose(game, {"1"});
    game.tap(*LevelLoaderRendo::current);
    EXPECT_TRUE(game.findText("Loading"));
    ASSERT_TRUE(game.waitUntil([&] { return game.findText("Tap to start race"); }, 60));
    // Finished loading isn't enough: the loading state stays current until the tap.
    EXPECT_EQ(game.manager().currentState, game.manager().preRaceState.get());
    game.tap(*LevelLoaderRendo::current);
    EXPECT_EQ(game.manager().currentState, &race());

    for (const auto& [map, boosterTips] :
         {std::pair{"2", true}, {"3", false}, {"15", true}, {"-1", false}}) {
        // The restart takes up the new map id and goes back to the loading screen. Races::start
        // then enters the race, so that the next R has one to restart.
        GameData::currentMapId = map;
        pressKey('R');
        EXPECT_TRUE(game.findText("Tap to start race")) << "at once on a restart";
        EXPECT_EQ(game.findText(" - Coin magnet") != nullptr, boosterTips) << map;
        EXPECT_EQ(game.findText(" - Setup trap") == nullptr, boosterTips) << map;
        Races::start(game);
    }
}

TEST_F(RaceTest, TheCountdownHoldsTheCarsAndAPauseHoldsTheCountdown) {
    settings.countdown = 3;
    open();
    const double startX = car().x;
    game.wait(1.5);
    EXPECT_TRUE(game.find("red_mid"));
    game.tap("pause_btn");
    // Ten seconds would outlast the countdown of three if the pause didn't hold it. Only 1.5 + 1 =
    // 2.5 have counted at the yellow light, and 4 at the green one.
    game.wait(10);
    game.tap("resume_btn");
    EXPECT_FALSE(game.find<PauseGUIRendo>());
    game.wait(1);
    EXPECT_TRUE(game.find("yellow_mid") && !game.find("red_mid"));
    EXPECT_NEAR(car().x, startX, 10);
    EXPECT_EQ(race().time(), 0);

    game.wait(1.5);
    EXPECT_TRUE(game.find("green_mid"));
    EXPECT_TRUE(game.find<ObjectivesGUI>() && game.findText(" 120$"));
    game.wait(1.2);
    EXPECT_FALSE(game.find<LightsGUIRendo>() || game.find<ObjectivesGUI>());
    EXPECT_GT(car().x, startX + 100);
    EXPECT_GT(RaceSounds::instance().engine0Pitch->rate(), 0.3);

    restart();
    EXPECT_TRUE(game.find("red_mid"));
    EXPECT_NEAR(car().x, startX, 10);
    EXPECT_EQ(text("coins"), "0");
}

TEST_F(RaceTest, TheTimeLimitCountsDownAndEndsTheRace) {
    settings.timelimit = 4;
    open("5");
    game.wait(1.5);
    // 2.5 of the 4 seconds are left, shown without the fraction.
    EXPECT_TRUE(game.findText("Timeleft: 00:02"));
    EXPECT_FALSE(game.find<ObjectivesGUI>());
    ASSERT_TRUE(game.waitUntil([] { return car().finished; }));
    // The limit is noticed on a frame, so the time may be off by a little over one sixtieth of a
    // second.
    EXPECT_NEAR(RaceValues::finishTime, 4, 1.1 / 60);
    game.wait(1.1);
    EXPECT_TRUE(game.findText("Level 5 Complete"));
    EXPECT_FALSE(game.find("restart_btn"));
}

TEST_F(RaceTest, ARestartJustAfterTheFinishOpensNoResultsOverTheNewRace) {
    open();
    finishIn(3);
    // The restart comes before the results have opened, and the wait afterwards is long enough for
    // a leftover delayed opening to show.
    game.wait(0.5);
    restart();
    game.wait(2);
    EXPECT_FALSE(game.find<LevelCompleteGUI>());
    EXPECT_FALSE(car().finished);
}

TEST_F(RaceTest, ACloseWaitsForItsAdvertIgnoresTheRestartKeyAndTearsTheRaceDown) {
    auto& adverts = game.backend.services().interstitials;
    ExtentionManager::initExtentions();
    AdManager::instance().loadInterstitials();
    game.wait(AdManager::INTERSTITIAL_INTERVAL + 1);
    // The advert takes 3 seconds, so the race is still the current state after that wait. Neither
    // press of R, at its start or shortly before the garage, may turn the close into a restart.
    adverts.delay = 3;
    open();
    game.tap("pause_btn");
    game.tap("close_btn");
    pressKey('R');
    game.wait(3);
    EXPECT_EQ(game.manager().currentState, &race());
    game.wait(0.6);
    pressKey('R');
    game.wait(0.5);
    EXPECT_EQ(game.manager().currentState, game.manager().garageState.get());
    EXPECT_TRUE(RacePhysics::currentSpace().bodies().empty());
    EXPECT_FALSE(GameData::currentMissions || game.find<InGameGUI>());
}

TEST_F(RaceTest, LeavingTheAppPausesAndDoesNotLetTheRaceRunUnderAHint) {
    open();
    RacePhysics::instance().hintCallback(HintGUI::BRAKE);
    game.backend.inject(AppEvent::Deactivate);
    game.backend.inject(AppEvent::Activate);
    game.frames(2);
    game.tap("resume_btn");
    EXPECT_FALSE(game.find<PauseGUIRendo>());
    // The hint still holds the race once the pause has gone; using the brake that it is about
    // releases it.
    EXPECT_TRUE(race().paused());
    game.tap("brake_btn");
    EXPECT_FALSE(race().paused());
}

TEST_F(RaceTest, ASteadyFrameAllocatesNothing) {
    if (allocationCount() == 0) GTEST_SKIP() << "allocations are not counted in this build";
    open("5");
    game.wait(3);
    // Frozen bodies keep the scene from changing, and three more seconds let it settle before the
    // first count is taken.
    RaceCars::instance().setDrive(false);
    for (const auto& part : RacePhysics::currentSpace().bodies()) {
        if (part->isDynamic()) part->setFrozen(true);
    }
    game.wait(3);
    const long before = allocationCount();
    game.wait(2);
    EXPECT_EQ(allocationCount(), before);
}

TEST(Race, TheWinningsOfADrivenRaceAreSavedWhenItIsLeft) {
    const SaveFolder saves;
    launch(saves, 0, [](Player& game) {
        const RaceOutcome outcome = Races::play(game, {"1"});
        EXPECT_TRUE(outcome.finished && outcome.primary && outcome.secondary);
        EXPECT_GT(outcome.money, 0);
        // R leaves the finished race, and one more frame lets that happen before the launch ends.
        game.key('R', true);
        game.frames(1);
    });
    launch(saves, 0, [](Player& game) {
        game.boot();
        EXPECT_EQ(GameData::maxLevelId, 2);
        EXPECT_TRUE(Inventory::instance().levelProgress(1).pr);
        EXPECT_GT(Inventory::instance().bucksEearned, 500);
    });
}

TEST_F(RaceTest, ACarThatSeveralTrapsHoldAtOnceDrivesOnAfterwards) {
    open();
    const std::array parts{car().chassis(), car().backWheel.body, car().frontWheel.body};
    // Bit 0 is the chassis, bit 1 the back wheel and bit 2 the front wheel, so 0b101 traps the
    // chassis and the front wheel. Each mask has at least two bits set.
    for (const unsigned caught : {0b011, 0b101, 0b110, 0b111}) {
        restart();
        game.wait(1);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (caught >> i & 1) car().applyItem(ItemsData::TRAP, nullptr, parts[i].get());
        }
        const double heldAt = car().x;
        game.wait(ItemsData::TRAP_TIME + 2);
        EXPECT_GT(car().x, heldAt + 100) << caught;
    }
}
