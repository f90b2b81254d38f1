/*
 * Drives the race HUD through a running game: control buttons, messages, minimap, hints, booster
 * tiles and the pause window. Tests change the level settings, stock or static RaceValues first
 * and then open the race, since the HUD is built to suit them. After that they touch controls by
 * name and look at the flags, the pause state and the inventory. Hints and item hits are fired
 * through the RacePhysics callbacks, so they reach the HUD without a car having to drive there.
 */
#include "game/gui/ingame/InGameGUI.h"

#include "engine/display/MovieClip.h"
#include "game/gui/HintGUI.h"
#include "game/race/car/PlayerController.h"
#include "game/race/item/ItemsData.h"
#include "support/RaceTest.h"

class HudTest : public RaceTest {
protected:
    static void hint(int id) { RacePhysics::instance().hintCallback(id); }
    Vec2 centre(std::string_view name) { return game.find(name)->globalBounds().center(); }

    // Puts the race into a three-second countdown with the booster tiles showing. Stock and
    // settings are filled in before open(), so that the race starts with them.
    void openWithBoosters(int nitros, int diamonds) {
        inventory().boosters = {nitros, 0, 0};
        inventory().diamonds = diamonds;
        settings.countdown = 3;
        settings.useBoosters = true;
        open();
    }

    static constexpr Vec2 NOWHERE{100, 200};
};

TEST_F(HudTest, EachButtonFollowsItsOwnFingerWhereverThatIsLifted) {
    GameData::maxLevelId = 9;
    open();
    const std::pair<const char*, bool*> pads[] = {{"back_tilt_btn", &PlayerController::back_tilt},
                                                  {"front_tilt_btn", &PlayerController::front_tilt},
                                                  {"boost_btn", &PlayerController::boost},
                                                  {"brake_btn", &PlayerController::brake},
                                                  {"jump_btn", &PlayerController::jump}};
    // Five fingers go down one after another and slide off their buttons while the earlier ones
    // are still held. A button that let go when its finger left it would already fail in the next
    // loop.
    for (int finger = 0; const auto& [name, flag] : pads) {
        EXPECT_FALSE(*flag) << name;
        game.touch(TouchPhase::Began, centre(name), finger);
        game.touch(TouchPhase::Moved, NOWHERE, finger++);
        game.frames(1);
    }
    for (int finger = 0; const auto& [name, flag] : pads) {
        EXPECT_TRUE(*flag) << name;
        // The fingers are lifted at the same spot, so only the finger number can tell which button
        // to release. The flags still to come must stay set until their own turn.
        game.touch(TouchPhase::Ended, NOWHERE, finger++);
        game.frames(1);
        EXPECT_FALSE(*flag) << name;
    }
    EXPECT_EQ(game.find("boost_btn")->x(), 272 + 107) << "853 wide shifts by 106.5, taken upward";
    EXPECT_EQ(game.find("back_tilt_btn")->x(), -272 - 107);
}

TEST_F(HudTest, ALevelGetsOnlyItsOwnButtonsAndTheItemButtonNeedsAnItem) {
    settings.autoBoost = true;
    settings.brake = false;
    open();
    // A shield is not something the player fires, so it brings up no item button; the sheep below
    // does.
    car().addItem(ItemsData::SHIELD);
    game.frames(1);
    for (const char* name : {"boost_btn", "brake_btn", "jump_btn", "use_item_btn"}) {
        EXPECT_FALSE(game.find(name)) << name;
    }
    car().addItem(ItemsData::SHEEP);
    game.frames(1);
    game.tap("use_item_btn");
    EXPECT_EQ(car().itemId, Car::NO_ITEM);
    EXPECT_FALSE(game.find("use_item_btn"));
}

TEST_F(HudTest, MessagesShowTheirFrameAndFadeInRaceTime) {
    open();
    InGameGUI& hud = *game.find<InGameGUI>();
    const auto frame = [&](const char* name) {
        return dynamic_cast<MovieClip&>(*game.find(name)).currentFrame();
    };
    // Pairs of item and message frame. The frames do not follow the item numbers: item 3 shares
    // frame 0 with item 1.
    for (const auto& [item, shown] : {std::pair{1, 0}, {2, 1}, {4, 2}, {5, 3}, {3, 0}}) {
        RacePhysics::instance().itemHitCallback(item);
        EXPECT_EQ(frame("item_msg_anim"), shown) << item;
    }
    // Five hits were reported above, and each counted as a kill.
    EXPECT_EQ(RaceValues::kill, 5);
    for (const auto& [flips, shown] : {std::pair{1, 0}, {6, 3}}) {
        hud.showStunt(PlayerCar::BACK_FLIP, flips);
        EXPECT_EQ(frame("flip_anim"), shown);
    }
    const DisplayObject& message = *game.find("flip_anim")->parent();
    game.wait(0.5);
    game.tap("pause_btn");
    // Two seconds would outlast the fade if it ran on real time. The message stays opaque while
    // paused, and 0.8 seconds of racing afterwards finish the fade.
    game.wait(2);
    EXPECT_EQ(message.alpha(), 1);
    game.tap("pause_btn");
    game.wait(0.8);
    EXPECT_EQ(message.alpha(), 0);
}

TEST_F(HudTest, TheMinimapKeepsItsMarkersOnTheStripEvenWithoutASpan) {
    Races::choose(game, {"1"});
    game.waitUntil([&] { return game.findText("Tap to start race"); }, 60);
    // Changed while the loaded level waits for the tap, so the race begins with start and finish
    // at the same x, and the distance between them cannot serve as a divisor.
    RaceValues::finishX = RaceValues::startX;
    Races::start(game);
    const Rect strip = game.find("mm_back")->bounds();
    // Without a span the strip stands for a length of 100500, as 50250 lands halfway. A car behind
    // the start or far past the end is held at the strip's edges.
    for (const auto& [way, share] : {std::pair{-500.0, 0.0}, {50250, 0.5}, {200000, 1}}) {
        car().x = RaceValues::startX + way;
        game.find<InGameGUI>()->update(0);
        EXPECT_NEAR(game.find("mm_player")->x(), strip.x + share * strip.width, 0.01) << way;
    }
}

TEST_F(HudTest, AHintHoldsTheRaceUntilItsOwnControlIsTouched) {
    open();
    for (const auto& [id, control] : {std::pair{HintGUI::FLIP, "back_tilt_btn"},
                                      {HintGUI::BRAKE, "brake_btn"},
                                      {HintGUI::JUMP, "jump_btn"},
                                      {HintGUI::ITEM, "use_item_btn"}}) {
        // Gives the item button something to show; without an item the last hint would have no
        // control to point at.
        car().addItem(ItemsData::MISSILE);
        game.frames(1);
        hint(id);
        // Neither an empty spot nor another control may close the hint. The wait then lets the
        // pulsing grow far enough to be measured.
        game.tap(NOWHERE);
        game.tap("boost_btn");
        game.wait(0.7);
        EXPECT_TRUE(race().paused()) << control;
        EXPECT_GT(game.find(control)->scaleX(), 1.1);
        // Looked up before the tap, because firing the missile takes the item button away and a
        // search by name would then find nothing.
        const DisplayObject& pulsing = *game.find(control);
        game.tap(control);
        EXPECT_FALSE(race().paused() || game.find<HintGUI>()) << control;
        EXPECT_EQ(pulsing.scaleX(), 1);
    }
    EXPECT_EQ(car().itemId, Car::NO_ITEM) << "the touch that closes the hint fires the missile";
}

TEST_F(HudTest, NoHintCanFreezeTheGameOrLeaveItsDarkLayerBehind) {
    settings.brake = false;
    // With a nitro in stock the booster hint is not turned down, although this race has no booster
    // tiles to point at.
    inventory().boosters[Boosters::BOOST_ID] = 1;
    open();
    for (const int id : {HintGUI::ITEM, HintGUI::BRAKE, HintGUI::BOOSTER, HintGUI::UPGRADE,
                         HintGUI::BONUS, HintGUI::JUMP}) {
        // The flip hint comes first so that the next one has to replace it. On its own it would
        // wait for a tilt button, so anything left of it would keep the race paused after the tap.
        hint(HintGUI::FLIP);
        hint(id);
        EXPECT_TRUE(race().paused()) << id;
        game.tap(NOWHERE);
        EXPECT_FALSE(race().paused() || game.find<HintGUI>()) << id;
    }
    hint(HintGUI::FLIP);
    restart();
    EXPECT_FALSE(race().paused() || game.find<HintGUI>());
}

TEST_F(HudTest, TheTiltButtonsWaitForTheirHintUnlessTheLevelWasPassed) {
    for (const bool passed : {false, true}) {
        // Level 1 counts as passed once the highest level reached is 2.
        GameData::maxLevelId = passed ? 2 : 1;
        Races::choose(game, {"1"});
        game.waitUntil([&] { return game.findText("Tap to start race"); }, 60);
        RaceValues::hideTilt = true;
        Races::start(game);
        EXPECT_EQ(game.reachable(*game.find("front_tilt_btn")), passed);
        hint(HintGUI::FLIP);
        // For a newcomer the hint stops the race and brings the tilt buttons out. After a pass
        // they are there from the start, and the hint is skipped.
        EXPECT_EQ(race().paused(), !passed);
        EXPECT_TRUE(game.reachable(*game.find("front_tilt_btn")));
    }
}

TEST_F(HudTest, TheDriveHintWaitsForTheCountdownAndTheBoosterHintForTheNitroTile) {
    openWithBoosters(0, 0);
    hint(HintGUI::BOOSTER);
    EXPECT_FALSE(race().paused()) << "there is no nitro to point at";
    inventory().boosters = {1, 1, 0};
    hint(HintGUI::BOOSTER);
    // The multiplier is in stock too, but the hint waits for the nitro tile alone.
    game.tap("coinx2_booster");
    game.tap(NOWHERE);
    EXPECT_TRUE(race().paused());
    game.tap("boost_booster");
    EXPECT_TRUE(Boosters::current[Boosters::BOOST_ID]);

    // Asked for during the countdown, this hint is held back and stops the race only when the
    // three seconds are over.
    hint(HintGUI::ACCEL);
    EXPECT_FALSE(race().paused());
    game.wait(3);
    EXPECT_TRUE(race().paused() && game.findText("to drive"));
}

TEST_F(HudTest, BoostersAreTakenFromStockOrBoughtWhileTheCountdownHolds) {
    openWithBoosters(2, 9);
    game.tap("boost_booster");
    game.tap("boost_booster");
    // The second tap on a tile already in use must not take another nitro, so one of the two
    // remains.
    EXPECT_EQ(inventory().boosters[Boosters::BOOST_ID], 1);

    // None is in stock, so the game asks before spending diamonds. Five seconds is longer than the
    // countdown, which shows that the question holds it.
    game.tap("coinx2_booster");
    game.wait(5);
    EXPECT_TRUE(race().paused() && game.findText("Buy Coin x2 multiplier?"));
    // The first tap beside the question is ignored and the second counts as no, so nothing is
    // charged.
    game.tap(NOWHERE);
    game.tap(NOWHERE);
    EXPECT_FALSE(race().paused());
    EXPECT_EQ(inventory().diamonds, 9);

    game.tap("coinx2_booster");
    game.tap("Yes");
    // The booster cost 5 of the 9 diamonds, and the 4 left do not even open a question for the
    // magnet.
    EXPECT_EQ(inventory().diamonds, 4);
    game.tap("magnet_booster");
    EXPECT_FALSE(race().paused()) << "four diamonds buy nothing";
    EXPECT_EQ(Boosters::current, (std::array{true, true, false}));

    game.wait(3);
    EXPECT_FALSE(game.findText("Select your booster"));
    ASSERT_TRUE(game.waitUntil([] { return RaceValues::currentCoin > 0; }));
    // The multiplier doubles the money, not the number of coins picked up.
    EXPECT_EQ(RaceValues::currentMoney, 2 * RaceValues::currentCoin);
    EXPECT_EQ(text("coins"), std::to_string(RaceValues::currentMoney));

    restart();
    // Boosters last for a single race: a restart clears them and sets the multiplier back to 1.
    EXPECT_EQ(Boosters::current, (std::array{false, false, false}));
    EXPECT_EQ(RaceValues::coinMult, 1);
}

TEST_F(HudTest, MutingInThePauseWindowLastsForTheRunOnly) {
    open();
    game.tap("pause_btn");
    game.tap("mute_on");
    EXPECT_FALSE(GameConfig::sfx() || game.find("mute_on"));
    // The saved setting stays on, unlike with SfxButton, which writes its choice to the save.
    EXPECT_TRUE(GameData::saves->getBool("sfx", true));
    game.tap("mute_off");
    EXPECT_TRUE(GameConfig::sfx());
}
