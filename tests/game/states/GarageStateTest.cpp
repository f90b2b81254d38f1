/*
 * Plays through the garage as a user would, by tapping named controls in a fully booted game and
 * reading the purse, the cars owned and the texts on the screen. Ads, videos and social posts are
 * answered by scripted services, whose replies a test sets before the tap that needs them. Most
 * tests begin with `enter`, which gives cars before the garage opens and money after it, and then
 * go on with `tap`, which waits after each control. The later tests cover leaving while loads or
 * answers are pending, and saves that outlast a run.
 */
#include "game/states/GarageState.h"

#include "engine/assets/AssetManager.h"
#include "engine/display/TextField.h"
#include "extentions/AdManager.h"
#include "extentions/WebAddresses.h"
#include "game/GameConfig.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "game/data/Inventory.h"
#include "game/data/Missions.h"
#include "game/gui/GUIAssets.h"
#include "game/gui/HintGUI.h"
#include "game/gui/garage/GarageCommonGUI.h"
#include "game/gui/garage/GarageGUIRendo.h"
#include "game/gui/garage/GarageRoom.h"
#include "game/gui/garage/money/MoneyGUIRendo.h"
#include "game/gui/garage/popups/AdRewardMsg.h"
#include "game/gui/garage/popups/CarUnlockedPopup.h"
#include "game/gui/garage/shop/ShopGUIRendo.h"
#include "support/Launch.h"

namespace {

using Money = std::pair<int, int>;  // bucks, diamonds

// A point outside the popups' windows; tapping it dismisses the popup that is open.
constexpr Vec2 BESIDE_POPUP{60, 130};

Inventory& inventory() {
    return Inventory::instance();
}

Money money() {
    return {inventory().bucks, inventory().diamonds};
}

/// The whole game on a device with every service.
class Garage : public testing::Test {
protected:
    Garage() {
        // The services have to be in place before the boot, during which the game may already ask
        // for them.
        services.supportAll();
        WebAddresses::shareHost = "share.test";
        WebAddresses::pictureHost = "pictures.test";
        game.boot();
    }

    /// The money comes after the entry, so that the shop does not open by itself.
    void enter(Money purse, int carsOwned = 1) {
        for (int id = 1; id <= carsOwned; ++id) inventory().cars[id] = {id, true};
        game.openGarage();
        // Assigns through references, so both amounts are replaced, not added to.
        std::tie(inventory().bucks, inventory().diamonds) = purse;
    }

    /// Each tap is given time for cars to load and slide, and for services to answer.
    void tap(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            game.tap(name);
            game.wait(0.7);
        }
    }

    // The shop counts its cards from 0 and cars from 1, so 0 is free to mean that no shop is open.
    int shopCar() {
        const auto* shop = game.find<ShopGUIRendo>();
        return shop ? shop->currentId() + 1 : 0;
    }

    Player game;
    // Refers into `game`, so it has to be declared after it.
    ScriptedServices& services = game.backend.services();
};

TEST_F(Garage, ACarIsBoughtForBothPricesAndAShortfallOpensThatCurrencysPage) {
    enter({});
    tap({"right_btn"});
    // The car costs 1000 bucks and 10 diamonds. One buck short opens the bucks page and one
    // diamond short the diamonds page, which also comes first when both are lacking. The text
    // "10000$" is found only on the bucks page.
    for (const auto& [purse, bucksPage] :
         {std::pair{Money{999, 10}, true}, {{1000, 9}, false}, {{0, 0}, false}}) {
        std::tie(inventory().bucks, inventory().diamonds) = purse;
        tap({"price_panel"});
        ASSERT_TRUE(game.find<MoneyGUIRendo>());
        EXPECT_EQ(game.findText("10000$") != nullptr, bucksPage);
        EXPECT_EQ(money(), purse);
        tap({"x_btn"});
    }
    std::tie(inventory().bucks, inventory().diamonds) = Money{1234, 10};
    tap({"lock"});
    // 1234 - 1000 bucks and 10 - 10 diamonds remain.
    EXPECT_EQ(money(), Money(234, 0));
    EXPECT_EQ(GameData::currentCarId, "2");
    EXPECT_TRUE(game.findText("You unlock Bob Harley."));
    EXPECT_TRUE(game.findText("234"));
    EXPECT_FALSE(game.find("lock"));
}

TEST_F(Garage, ABlockedCarLeadsBackToTheOneBeforeIt) {
    enter({99'999, 999});
    // Three steps from car 1 lead to car 4, while 2 and 3 are still locked.
    tap({"right_btn", "right_btn", "right_btn"});
    EXPECT_TRUE(game.findText("Unlock Mad Dog first"));
    // The purse would be ample, but cars are sold in order: the tap moves back to car 3, which in
    // turn asks for car 2, and nothing is paid.
    tap({"price_panel"});
    EXPECT_TRUE(game.findText("Unlock previous car first"));
    EXPECT_TRUE(game.find("car3"));
    EXPECT_EQ(money(), Money(99'999, 999));
    EXPECT_EQ(GameData::currentCarId, "1");
}

TEST_F(Garage, UpgradesAreBoughtUpToTheirLastGradeAndDismissTheHint) {
    GameData::reqHint = HintGUI::UPGRADE;
    enter({2500, 0});
    EXPECT_TRUE(game.find<HintGUI>());
    // The request is used up when the hint appears, so the hint does not come again at the next
    // entry.
    EXPECT_EQ(GameData::reqHint, -1);
    // Two grades cost 2000 together. The third tap meets the last grade and neither charges nor
    // opens the money window, although 500 would be too little for another.
    tap({"upgrade1", "upgrade1", "upgrade1"});
    EXPECT_FALSE(game.find<HintGUI>());
    EXPECT_EQ(inventory().upgradesOf(1), CarUpgrades{.wheel = 2});
    EXPECT_EQ(money(), Money(500, 0));
    EXPECT_TRUE(game.findText("MAX"));
    EXPECT_FALSE(game.find("upg_tr_pl"));
    EXPECT_FALSE(game.find<MoneyGUIRendo>());
    const Rect lastPoint = game.find("upg_tr_line")->bounds();
    EXPECT_DOUBLE_EQ(lastPoint.x, 75);
    EXPECT_DOUBLE_EQ(lastPoint.width, 10);

    // This upgrade still has grades to sell, so the same 500 bucks now lead to the bucks page.
    tap({"upgrade0"});
    EXPECT_TRUE(game.findText("10000$"));
}

TEST_F(Garage, TheShopOpensOnceByItselfOnTheFirstCarWithinTheBucksAndSellsIt) {
    // Unlike in the other tests, the bucks are there before the entry, which is what makes the
    // shop open by itself.
    inventory().addMoney(6000, true);
    // Cars 1 and 2 are owned, so the first car to offer is 3.
    enter({6000, 25}, 2);
    EXPECT_EQ(shopCar(), 3);
    tap({"race_btn", "right_btn"});
    EXPECT_EQ(shopCar(), 0);

    tap({"shop_btn"});
    EXPECT_EQ(shopCar(), 3);
    // Tapping a neighbouring card does not move the shop; the swipe below does.
    game.tap(Vec2{GameConfig::GAME_W / 2 + 245, 290});  // the neighbour's panel
    EXPECT_EQ(shopCar(), 3);
    game.swipe({400, 150}, {300, 150});
    game.wait(0.2);
    EXPECT_EQ(shopCar(), 4);
    tap({"price_panel", "price_panel"});  // back to car 3, and buy that
    EXPECT_EQ(money(), Money(0, 0));
    EXPECT_EQ(shopCar(), 0);
    EXPECT_EQ(GameData::currentCarId, "3");
}

TEST_F(Garage, OnlyAFinishedPostUnlocksTheSpecialCarOfAShopCard) {
    enter({});
    services.social.onDialog = SocialEvent::Kind::DialogCancelled;
    // A cancelled dialog unlocks nothing and leaves the panel in place for another try.
    tap({"shop_btn", "social_panel"});
    EXPECT_FALSE(inventory().owns(2));

    services.social.onDialog = SocialEvent::Kind::DialogFinished;
    tap({"social_panel"});
    EXPECT_EQ(GameData::currentCarId, "2");
    EXPECT_EQ(shopCar(), 2);
    EXPECT_FALSE(game.find("social_panel"));
    // The car is owned by now, so its price panel must neither charge nor announce a purchase.
    tap({"price_panel"});
    EXPECT_FALSE(game.find<CarUnlockedPopup>());
    EXPECT_EQ(money(), Money(0, 0));
}

TEST_F(Garage, SharingANewCarPaysOnceThePostIsFinished) {
    enter({1000, 10});
    services.social.onDialog = SocialEvent::Kind::DialogFailed;
    // The purchase takes the whole purse, so diamonds seen later can only come from sharing. The
    // failed post leaves the popup open, which lets the button be tapped again.
    tap({"right_btn", "price_panel", "share_btn"});
    EXPECT_EQ(money(), Money(0, 0));
    services.social.onDialog = SocialEvent::Kind::DialogFinished;
    tap({"share_btn"});
    EXPECT_EQ(money(), Money(0, 10));
    EXPECT_FALSE(game.find<CarUnlockedPopup>());
}

TEST_F(Garage, TheMoneyWindowExchangesDiamondsAndPaysWholeVideos) {
    enter({0, 10});
    // Ten diamonds pay for just one of the two exchanges, and the other leaves the purse alone.
    tap({"bucks_counter", "offer2", "offer1"});
    EXPECT_EQ(money(), Money(1000, 0));
    // Exchanged bucks do not count towards the score, while the thousand earned by the video below
    // does.
    EXPECT_TRUE(game.findText("Score:\n0"));

    tap({"offer0"});
    EXPECT_EQ(money(), Money(2000, 0));
    EXPECT_TRUE(game.findText("You got 1000 coins"));
    EXPECT_TRUE(game.findText("Score:\n1000"));
    game.tap(BESIDE_POPUP);
    tap({"diamonds_tab", "offer0"});
    EXPECT_EQ(money(), Money(2000, 10));
    EXPECT_TRUE(game.findText("You got 10 diamonds"));
    game.tap(BESIDE_POPUP);

    // A skipped video pays nothing, and once loading fails too, the window says that there is none
    // to watch.
    services.videos.onPlay = ScriptedVideos::Play::Skipped;
    services.videos.onLoad = ScriptedVideos::Load::Failed;
    tap({"offer0", "offer0"});
    EXPECT_EQ(money(), Money(2000, 10));
    EXPECT_TRUE(game.findText("No video ad to watch"));
}

TEST_F(Garage, ABoosterIsBoughtAfterAYes) {
    enter({0, 9});
    // "No" drops the first question. Choosing another booster while the second question is open
    // replaces it, so "Yes" buys booster 2 alone.
    tap({"booster0", "No", "booster0", "booster2", "Yes"});
    EXPECT_EQ(inventory().boosters, (std::array{0, 0, 1}));
    EXPECT_TRUE(game.findText("x1"));
    tap({"booster1", "Yes"});
    EXPECT_EQ(money(), Money(0, 4));
    EXPECT_TRUE(game.find("d0"));
}

TEST_F(Garage, TheScorePanelSubmitsWhatItShows) {
    // The score follows the money earned: emptying the purse in `enter` does not change it.
    inventory().addMoney(321, true);
    enter({});
    tap({"score_panel"});
    EXPECT_TRUE(services.games.calls.back().ends_with(" 321"));
}

TEST_F(Garage, TheAdvertBonusPaysOneDiamondAndItsVideoTenMore) {
    // The second pass expects 1 for the bonus itself plus 10 for its video. The purse is emptied
    // on each entry, so the first pass adds nothing to it.
    for (const auto& [control, diamonds] : {std::pair{"ad0", 1}, {"offer0", 11}}) {
        AdManager::instance().adPresented = true;
        inventory().bucks = 1000;  // the shop opens, under the popup
        enter({});
        tap({control});
        EXPECT_EQ(money(), Money(0, diamonds));
        EXPECT_FALSE(game.find<AdRewardMsg>() || game.findText("Success"));
        // The flag is cleared once the bonus has been offered; otherwise the next entry would
        // offer it again.
        EXPECT_FALSE(AdManager::instance().adPresented);
    }
}

TEST_F(Garage, AnswersThatComeAfterTheGarageHasGoneStillPayOnce) {
    enter({});
    services.videos.delay = 10;
    // With no reply set the dialog stays open until the test sends an answer by hand.
    services.social.onDialog.reset();
    tap({"diamonds_counter", "offer0", "x_btn", "right_btn", "social_panel", "back_btn"});
    game.waitForScreen();
    // The garage's shared pointers must be gone before the answers arrive, which shows that paying
    // does not depend on them.
    EXPECT_FALSE(GarageCommonGUI::hasInstance() || GUIAssets::assetManager || Missions::current);
    services.social.send(SocialEvent::Kind::DialogFinished);
    // Waits past the video's delay of 10, so its reward arrives when the garage no longer exists.
    game.wait(20);
    EXPECT_EQ(money(), Money(0, 10));
    EXPECT_TRUE(inventory().owns(2));
    // The car is unlocked but not selected, since no garage is there to switch to it.
    EXPECT_EQ(GameData::currentCarId, "1");

    enter({6000, 25});
    tap({"right_btn", "right_btn", "price_panel", "share_btn", "x_btn", "back_btn"});
    // The same answer is sent twice, and the reward of 10 diamonds must be paid once.
    for (int i = 0; i < 2; ++i) services.social.send(SocialEvent::Kind::DialogFinished);
    EXPECT_EQ(money(), Money(0, 10));
}

TEST_F(Garage, LeavingDuringALoadLeavesTheNextScreenAlone) {
    // Leaving after 0 to 3 frames catches the load at different stages, including before its first
    // frame.
    for (const int frames : {0, 1, 2, 3}) {
        game.manager().setState(*game.manager().garageState);
        game.frames(frames);
        game.manager().garageState->backSignal.notify();
        game.manager().stopCurrentState();
        game.wait(1);
        EXPECT_FALSE(game.find<GarageGUIRendo>()) << frames;
        ASSERT_TRUE(game.find("play_btn"));
        // Being found is not enough: the button must also take touches, with nothing left of the
        // garage lying over it.
        EXPECT_TRUE(game.reachable(*game.find("play_btn"))) << frames;
    }
}

TEST_F(Garage, RaceFirstBringsTheCurrentCarBackFromALockedOne) {
    enter({}, 2);
    tap({"right_btn", "right_btn", "race_btn"});
    EXPECT_TRUE(game.find("car2"));
    // While the room slides back to the owned car, the controls do not take touches, so the race
    // cannot be called off halfway.
    EXPECT_FALSE(game.reachable(*game.find("back_btn")));
    game.wait(1.5);
    EXPECT_FALSE(game.find<GarageGUIRendo>());
    // The room outlives the garage's controls and serves the screen that follows.
    EXPECT_TRUE(game.find<GarageRoom>() && game.reachable(*game.find("back_btn")));
    EXPECT_EQ(inventory().selectedCar(0), 2);
}

TEST_F(Garage, TheRoomShowsOnlyTheLastCarAskedForAndAlwaysGivesTheTouchesBack) {
    enter({});
    // The pairs cover a change during a load, a step back to an earlier car, a car that does not
    // exist and the same car asked for twice.
    for (const auto& [first, last] : {std::pair{5, 6}, {7, 1}, {1, 99}, {2, 2}}) {
        GarageRoom::getInstance()->showCar(first);
        // Two frames are too short for the usual wait on a car, so the second request comes close
        // behind the first.
        game.frames(2);
        GarageRoom::getInstance()->showCar(last);
        game.wait(1);
        EXPECT_EQ(game.find("car" + std::to_string(last)) != nullptr, last != 99);
        EXPECT_TRUE(first == last || !game.find("car" + std::to_string(first)));
        // Holds for car 99 as well: a load that yields no car must still release the touches.
        EXPECT_TRUE(game.reachable(*game.find("shop_btn"))) << last;
    }
}

TEST(GarageSaves, PurchasesOutlastTheRun) {
    const SaveFolder saves;
    launch(saves, 0, [](Player& game) {
        game.boot();
        game.openGarage();
        inventory().addMoney(1500, true);
        // The run ends straight after the tap, without a wait or a way out of the garage, so the
        // purchase itself has to save.
        game.tap("upgrade3");
    });
    launch(saves, 0, [](Player& game) {
        game.boot();
        EXPECT_EQ(inventory().upgradesOf(1), CarUpgrades{.handling = 1});
        // The first grade costs 1000 of the 1500 bucks.
        EXPECT_EQ(money(), Money(500, 0));
    });
}

}  // namespace
