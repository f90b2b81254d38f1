/*
 * Checks what the player owns and can pay for, and when that reaches the disk. A test typically
 * changes one Inventory and then builds another on the same folder, so the second sees only what
 * was written. Purchases are expected there at once, whereas some changes wait in memory until
 * Store::flushAll. The last test plants damaged save files and follows them through reading and
 * through fitCarsTo, which applies the limits of the car catalogue.
 */
#include "game/data/Inventory.h"

#include <gmock/gmock.h>

#include "game/data/car/CarData.h"
#include "game/data/vo/InAppVO.h"
#include "support/SaveFolder.h"

using testing::ElementsAre;

namespace {

// Costs 1000 bucks and 10 diamonds together; its upgrades have two levels at 300 bucks each.
CarData car(int id) {
    CarData data{.id = id, .price = 1000, .diamonds = 10};
    data.upgrades.fill({.price = 300, .count = 2});
    return data;
}

/// A second Inventory on the same folder is the game after a restart.
class InventoryTest : public testing::Test {
protected:
    SaveFolder folder;
};

}  // namespace

TEST_F(InventoryTest, ACarCostsBothPricesOrNothing) {
    // The diamonds are checked first, so a player short of both is told about diamonds. The case
    // that buys must stay last: only the money is reset between cases, and the car would remain
    // owned.
    const std::tuple<int, int, Inventory::Result> cases[] = {{999, 9, Inventory::REQ_DIAMONDS},
                                                             {1000, 9, Inventory::REQ_DIAMONDS},
                                                             {999, 10, Inventory::REQ_BUCKS},
                                                             {1000, 10, Inventory::SUCCESS}};
    for (const auto& [bucks, diamonds, result] : cases) {
        folder.plant(Inventory::MONEY_SAVE, "{}");
        Inventory inventory;
        inventory.addMoney(bucks, true);
        inventory.addMoney(diamonds, false);
        EXPECT_EQ(inventory.unlockCar(car(2)), result);

        const Inventory restarted;
        const bool bought = result == Inventory::SUCCESS;
        EXPECT_EQ(restarted.owns(2), bought);
        EXPECT_EQ(restarted.bucks, bought ? 0 : bucks);
        EXPECT_EQ(restarted.diamonds, bought ? 0 : diamonds);
        // Spending leaves the earned total alone; it still holds the full sum after the purchase.
        EXPECT_EQ(restarted.bucksEearned, bucks);
    }
}

TEST_F(InventoryTest, UpgradesNeedTheCarTheBucksAndRoomToGrow) {
    Inventory inventory;
    inventory.addMoney(899, true);
    // OWNED also answers for a car the player does not have, not just for an upgrade at its top
    // level.
    EXPECT_EQ(inventory.unlockUpgrade(car(2), CarUpgrades::BOOST), Inventory::OWNED);
    EXPECT_EQ(inventory.unlockCar(car(2), true), Inventory::SUCCESS);
    // Buying an owned car again succeeds and charges nothing, as 899 bucks would not have covered
    // the price.
    EXPECT_EQ(inventory.unlockCar(car(2)), Inventory::SUCCESS);
    for (const auto result : {Inventory::SUCCESS, Inventory::SUCCESS, Inventory::OWNED}) {
        EXPECT_EQ(inventory.unlockUpgrade(car(2), CarUpgrades::BOOST), result);
    }
    // Two boost levels took 600 of the 899 bucks, and the remaining 299 fall one short of the next
    // upgrade.
    EXPECT_EQ(inventory.unlockUpgrade(car(2), CarUpgrades::WHEEL), Inventory::REQ_BUCKS);
    EXPECT_EQ(Inventory().upgradesOf(2), CarUpgrades{.boost = 2});
    EXPECT_EQ(Inventory().bucks, 299);
}

TEST_F(InventoryTest, BoughtBucksDoNotCountAsEarned) {
    Inventory inventory;
    inventory.addMoney(10, false);
    EXPECT_FALSE(inventory.buyMoney({InAppVO::BUCKS, 500, InAppVO::PRICE_DIAMONDS, "11"}));
    // buyMoney turns down an offer priced in videos even though its price is 0.
    EXPECT_FALSE(inventory.buyMoney({InAppVO::BUCKS, 500, InAppVO::PRICE_VIDEO, "0"}));
    EXPECT_TRUE(inventory.buyMoney({InAppVO::BUCKS, 500, InAppVO::PRICE_DIAMONDS, "10"}));
    const Inventory restarted;
    EXPECT_EQ(std::tuple(restarted.bucks, restarted.bucksEearned, restarted.diamonds),
              std::tuple(500, 0, 0));
}

TEST_F(InventoryTest, BoostersAreBoughtWonAndUsedUp) {
    Inventory inventory;
    inventory.addMoney(5, false);
    EXPECT_TRUE(inventory.addBooster(Boosters::MAGNET_ID));
    // Five diamonds pay for one booster and not for a second. The next call passes false and gets
    // one free.
    EXPECT_FALSE(inventory.addBooster(Boosters::MAGNET_ID));
    EXPECT_TRUE(inventory.addBooster(Boosters::MAGNET_ID, false));
    EXPECT_THAT(Inventory().boosters, ElementsAre(0, 0, 2));

    // The boosters in use are a static, so whatever an earlier test left there has to be cleared
    // first.
    Boosters::current = {};
    EXPECT_FALSE(inventory.useBooster(Boosters::BOOST_ID, false));
    // Passing true puts the multiplier in use though none is in stock, while the magnet below
    // comes out of the stock of two.
    EXPECT_TRUE(inventory.useBooster(Boosters::COIN_X2_ID, true));
    EXPECT_TRUE(inventory.useBooster(Boosters::MAGNET_ID, false));
    EXPECT_THAT(Boosters::current, ElementsAre(false, true, true));
    Store::flushAll();
    EXPECT_THAT(Inventory().boosters, ElementsAre(0, 0, 1));
}

TEST_F(InventoryTest, WhatARaceLeftUnwrittenSurvivesAnOrderlyEnd) {
    Inventory inventory;
    inventory.unlockCar(car(7), true);
    inventory.selectCar(7);
    // The last argument puts off the write, which is why a fresh Inventory still reads 0 bucks
    // until the flush.
    inventory.addMoney(250, true, false);
    inventory.saveLevelProgress(3, {.sc = true, .bp = 2});
    EXPECT_EQ(Inventory().bucks, 0);

    Store::flushAll();
    const Inventory restarted;
    EXPECT_EQ(restarted.bucks, 250);
    EXPECT_EQ(restarted.selectedCar(1), 7);
    EXPECT_EQ(restarted.levelProgress(3), (LevelProgressVO{false, true, 2}));
    // The escapes are the UTF-8 bytes of the Cyrillic letter that looks like a Latin c. The save's
    // key uses that letter, so typing the Latin one would never match.
    EXPECT_THAT(folder.read("carstq_store_i.json"),
                testing::HasSubstr("\"\xD1\x81_\xD1\x81\":\"7\""));
}

TEST_F(InventoryTest, BadValuesInASaveReadAsLegalOnesAndSpareTheRest) {
    folder.plant(Inventory::MONEY_SAVE, R"({"bc":1e30,"bce":"many","dm":-4})");
    folder.plant(Inventory::ITEMS_SAVE, R"({"bs":{"0":-1,"1":[],"2":3,"9":1}})");
    folder.plant(Inventory::MISSIONS_SAVE, R"({"1":{"pr":"yes","sc":true,"bp":0},"2":5})");
    folder.plant(Inventory::CARS_SAVE, R"({"с_с":"4","c_i":{"99":{"owned":true},"1":7,
        "3":{"id":8,"owned":true,"upgrades":{"wings":1,"engine":40,"wheel":-1,"boost":1}}}})");
    Inventory inventory;
    inventory.addMoney(100, true);
    // 1e30 is held at INT_MAX, and adding 100 more must not overflow it. The text "many" and the
    // negative diamonds read as 0.
    EXPECT_EQ(std::tuple(inventory.bucks, inventory.bucksEearned, inventory.diamonds),
              std::tuple(INT_MAX, 100, 0));
    EXPECT_THAT(inventory.boosters, ElementsAre(0, 0, 3));
    EXPECT_EQ(inventory.levelProgress(1), LevelProgressVO{.sc = true});
    EXPECT_EQ(inventory.levelProgress(2), LevelProgressVO{});
    // Car 4 is selected in the save but not owned, so the caller's fallback of 13 is returned.
    EXPECT_EQ(inventory.selectedCar(13), 13);
    // A car is known by its key, not by the id inside its record, so the entry under 3 does not
    // give the player car 8.
    EXPECT_FALSE(inventory.owns(99) || inventory.owns(8) || inventory.owns(1));

    // The list is indexed by car id, hence the empty entry at 0. Fitting gives the player car 1,
    // cuts engine 40 to the two levels on sale and reads the negative wheel as 0.
    inventory.fitCarsTo({{}, car(1), car(2), car(3)});
    EXPECT_TRUE(Inventory().owns(1));
    EXPECT_EQ(inventory.upgradesOf(3), (CarUpgrades{.engine = 2, .boost = 1}));
}
