/*
 * Checks what a car can pick up: how a box's weight text turns into item draws, and how coins, the
 * magnet, item boxes and lent coins behave on a real track. The first test feeds evenly spread
 * rolls to `ItemWeights` without a world. The others build a short level, drive the player past
 * the pickups and read the money, the counters and the bodies that remain, several of them again
 * after a restart.
 */
#include "engine/display/Image.h"
#include "game/data/Boosters.h"
#include "game/data/ObjectsData.h"
#include "game/race/RaceValues.h"
#include "game/race/obj/ActivatedObject.h"
#include "game/race/obj/CoinObject.h"
#include "game/race/obj/ItemWeights.h"
#include "game/race/view/RaceViewCurrent.h"
#include "support/TrackTest.h"

namespace {

TEST(ItemWeights, ShareTheRollsAsTheTextSays) {
    struct Case {
        const char* text;
        bool withoutShield;
        // Sixty divides evenly among six items (10 each) and among five (12 each), so equal shares
        // come out as whole numbers.
        std::array<int, ItemsData::COUNT> ofSixty;
    };
    // In the third case the weights add up to 3, so 60 rolls give 20, 10 and 30. Without the
    // shield, index 3, the rest adds up to 1.5 and gives 40 and 20. A shield that alone has weight
    // is still drawn. Negative and unreadable entries count as 0 and a seventh entry is ignored;
    // if no usable weight is left, index 0 gets all the rolls.
    for (const auto& [text, withoutShield, ofSixty] : {
             Case{"", false, {10, 10, 10, 10, 10, 10}},
             {"", true, {12, 12, 12, 0, 12, 12}},
             {"0, 1, 0.5, 1.5", false, {0, 20, 10, 30, 0, 0}},
             {"0,1,0.5,1.5", true, {0, 40, 20, 0, 0, 0}},
             {"0,0,0,7", true, {0, 0, 0, 60, 0, 0}},
             {"-3,x,,2y,1,2,9", false, {0, 0, 0, 0, 20, 40}},
             {"0,nan,inf,-1", true, {60, 0, 0, 0, 0, 0}},
         }) {
        std::array<int, ItemsData::COUNT> drawn{};
        // Rolls are taken at the middle of each sixtieth, so none falls on a border between two
        // items. Around a border at 1/3, for example, they are 0.325 and 0.342.
        for (int i = 0; i < 60; ++i) ++drawn[ItemWeights(text).pick((i + 0.5) / 60, withoutShield)];
        EXPECT_EQ(drawn, ofSixty) << '"' << text << '"';
    }
}

class Pickups : public TrackTest {
protected:
    static constexpr double RIDE = -45;  // the chassis's y on the ground

    static Value coin(double x, double y, int type) {
        return record("CoinE", {{"x", x}, {"y", y}, {"type", type}});
    }

    // The first child belongs to the first record that has a picture in this layer, so the order
    // of the records matters to callers; the layer must not be empty.
    static DisplayObject& firstObject() {
        return *RaceViewCurrent::layer(RaceViewCurrent::OBJECTS_LAYER).children().front();
    }
};

// Types 0, 2 and 4 pay 1, 100 and 10000, which makes 10101. The type 1 coin hangs at y -220, out
// of the car's reach, and is the one body left.
TEST_F(Pickups, CoinsPayByKindOnceAndOnlyToThePlayer) {
    openWithBot(200, {coin(500, -40, 0), coin(560, -40, 2), coin(620, -40, 4), coin(560, -220, 1)});
    world.car().stats->coin = true;
    ASSERT_TRUE(driveTo(900));
    EXPECT_EQ(RaceValues::currentMoney, 10101);
    EXPECT_EQ(world.car().stats->counter, 3);
    EXPECT_EQ(tagged(CbTypes::COIN).size(), 1u);
}

TEST_F(Pickups, TheMagnetDrawsACoinFromWellAboveThePathNoneBeyondItAndARestartCallsItBack) {
    // The radius that the race gives a car with the booster.
    const double radius = Boosters::VALUES[Boosters::MAGNET_ID];
    // Well over the roof, and just out of the magnet's reach.
    const Vec2 above{600, -200}, beyond{1200, RIDE - radius - ObjectsData::COIN_R - 40};
    // The far coin lies 40 more than the magnet's radius plus the coin's own radius above the
    // chassis, so it stays out of reach even when the car is right below it. The near coin comes
    // first, so `firstObject` returns its picture.
    open({coin(above.x, above.y, 0), coin(beyond.x, beyond.y, 0)});
    const DisplayObject& picture = firstObject();
    ASSERT_TRUE(driveTo(beyond.x + 300));
    EXPECT_EQ(RaceValues::currentCoin, 0) << "the car alone passes beneath both";
    world.restart();

    // The coin is counted as soon as the magnet catches it, while its picture is still on the way:
    // two steps later it is visible and has come down by more than 20.
    const auto catchIt = [&] {
        world.car().addMagnetBooster(radius);
        ASSERT_TRUE(world.runUntil([] { return RaceValues::currentCoin == 1; }, 5));
        world.step(2);
        EXPECT_TRUE(picture.visible());
        EXPECT_GT(picture.y(), above.y + 20);
    };

    catchIt();
    // The restart comes in mid-flight. Twenty steps later the coin must still hang at its first
    // place, so the old flight must not go on in the new race.
    world.restart();
    world.step(20);
    EXPECT_TRUE(picture.visible());
    EXPECT_EQ(picture.position(), above);

    catchIt();
    ASSERT_TRUE(world.runUntil([&] { return !picture.visible(); }, 0.5));
    EXPECT_LE((picture.position() - world.car().chassis()->position()).length(), 64);
    ASSERT_TRUE(driveTo(beyond.x + 300));
    EXPECT_EQ(RaceValues::currentCoin, 1);
}

// Index 5 is the sheep and index 3 the shield. The player takes a sheep at 400, passes the box at
// 900 with a full slot, and still receives the shield at 1400. The second race shows that a
// restart lets the boxes serve again.
TEST_F(Pickups, ABoxServesEachCarOnceARaceAndKeepsItsItemForAFullCar) {
    const auto box = [](double x, const char* weights, bool bot) {
        return standing("ItemBox", x, {42, 120}, {{"probably", weights}, {"bot", bot}});
    };
    openWithBot(-300, {box(400, "0,0,0,0,0,1", false), box(900, "0,0,1", false),
                       box(1400, "0,0,0,1", true)});
    std::vector<int> given;
    world.car().itemAddSignal.add({&world, [&](int id) { given.push_back(id); }});

    for (int race = 0; race < 2; ++race) {
        given.clear();
        ASSERT_TRUE(driveTo(1700));
        EXPECT_EQ(given, (std::vector{ItemsData::SHEEP, ItemsData::SHIELD}));
        // The second box has served nobody, since the player had no room. The first has served
        // just one car, because it is not for bots, while the third gives the bot its shield.
        EXPECT_TRUE(userData(*tagged(CbTypes::ITEM_BOX)[1]).collided.empty());
        ASSERT_TRUE(world.runUntil([&] { return world.bot(0).x > 1700; }, 5));
        EXPECT_EQ(userData(*tagged(CbTypes::ITEM_BOX)[0]).collided.size(), 1u);
        EXPECT_EQ(world.bot(0).shield, 1);
        keepShot("shields");
        world.restart();
    }
}

// The level is empty, so the one coin is registered and pooled by hand. Once it is collected,
// activating the placeholder again leaves the coin in the pool; only `reset` lets the placeholder
// borrow it for another race.
TEST_F(Pickups, APlaceholderLendsACoinUntilItIsCollected) {
    open({});
    const auto lent = std::make_shared<CoinObject>();
    lent->create(RaceViewCurrent::layer(RaceViewCurrent::OBJECTS_LAYER));
    RaceValues::reseted.push_back(lent);
    CoinObject::pool.push_back(lent);
    ActivatedObject placeholder;
    placeholder.create({{500, -40}, 1}, CoinObject::pool);

    placeholder.activate();
    ASSERT_TRUE(driveTo(700));
    EXPECT_EQ(RaceValues::currentMoney, 10);
    placeholder.deactivate();
    placeholder.activate();
    EXPECT_EQ(CoinObject::pool.size(), 1u);

    placeholder.reset();
    placeholder.activate();
    EXPECT_EQ(tagged(CbTypes::COIN).size(), 1u);
}

}  // namespace
