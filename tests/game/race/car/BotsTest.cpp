/*
 * Puts the player and its rivals at exact places and checks how the race ranks them, finds
 * targets, lets bots use items and builds their cars. Most tests open a level with one bot for
 * each number in the list, move the cars, and step the world so that the results are worked out
 * again. The bots and the upgrades are shared state that outlasts a level, which the last two
 * tests depend on or have to clear.
 */
#include <gmock/gmock.h>

#include "engine/display/MovieClip.h"
#include "game/GameData.h"
#include "game/race/car/CarBodyView.h"
#include "game/race/item/ItemsData.h"
#include "support/CarTest.h"

namespace {

using Bots = CarTest;

TEST_F(Bots, ThePlaceCountsTheBotsAheadAndFreezesAtTheFinish) {
    // The numbers are where the bots stand along the track. The player is ahead of them all, bot 1
    // at -200 is second and bot 0 at -400 is third.
    openStanding({-400, -200, -600});
    EXPECT_EQ(car().position, 1);
    EXPECT_EQ(world.bot(0).position, 3);
    EXPECT_EQ(world.bot(1).position, 2);

    // At -500 the player has the bots at -400 and -200 ahead of it, which makes it third; the sign
    // counts its frames from zero, hence frame 2.
    place(car(), {-500, RIDE});
    world.step();
    EXPECT_EQ(car().position, 3);
    EXPECT_EQ(RaceCars::instance().playerSign->currentFrame(), 2);
    EXPECT_NEAR(RaceCars::instance().playerSign->y(), car().y - 100, 1e-6);

    car().processFinish();
    // Now all three bots are ahead, which would be fourth place had the finish not fixed it.
    place(car(), {-900, RIDE});
    world.step();
    EXPECT_EQ(car().position, 3);
}

TEST_F(Bots, ATargetIsNearAndAheadOfTheHeading) {
    openStanding({0});
    struct Case {
        double heading, distance, bearing;
        bool found;
    };
    // The reach is 960 and the cone goes a quarter turn to either side. Headings are not limited
    // to one turn: 3π/4 and -π + 0.1 lie only about 0.89 apart across the seam, 6π looks straight
    // ahead and -5π straight back.
    for (auto [heading, distance, bearing, found] : {Case{0, 500, -PI / 4, true},
                                                     {0, 500, PI, false},
                                                     {0, 961, 0, false},
                                                     {3 * PI / 4, 500, -PI + 0.1, true},
                                                     {6 * PI, 500, 0, true},
                                                     {-5 * PI, 500, 0, false}}) {
        place(car(), {}, heading);
        place(world.bot(0), Vec2::polar(distance, bearing));
        std::vector<Car*> targets;
        EXPECT_EQ(RaceCars::instance().findCarTarget(car(), 960, targets, PI / 2), found)
            << heading;
    }
}

TEST_F(Bots, AnItemIsHeldForAMomentAndUsedWhereItCanBotherThePlayer) {
    openStanding({0, 0});
    BotCar& bot = world.bot(0);
    // Whatever the shipped tuning draws, the rival neither fires on the spot where it took the item
    // nor keeps it for longer than a few seconds.
    constexpr double MOMENT = 0.25, FEW_SECONDS = 5;
    std::vector<double> held;
    for (int draw = 0; draw < 50; ++draw) {
        world.restart();
        car().setDrive(false);
        place(bot, {400, RIDE});
        world.step();
        bot.addItem(ItemsData::BOMB);
        const double from = world.time;
        // The limit is longer than the longest hold allowed, so a somewhat late use is still
        // recorded and fails below with its time.
        ASSERT_TRUE(world.runUntil([&] { return bot.itemId == Car::NO_ITEM; }, 10));
        held.push_back(world.time - from);
    }
    EXPECT_THAT(held, testing::Each(testing::AllOf(testing::Ge(MOMENT), testing::Le(FEW_SECONDS))));

    struct Case {
        int item;
        double x, otherX;
        bool used;
    };
    // In the missile rows the bot fires from behind or from in front of the player, but not when
    // the other bot stands between them: from -1200 the one at -1000 is in the way, from 1200 the
    // one at 900.
    for (auto [item, x, otherX, used] : {Case{ItemsData::TRAP, 300, 0, false},
                                         {ItemsData::BOMB, 340, 0, true},
                                         {ItemsData::MISSILE, -500, -900, true},
                                         {ItemsData::MISSILE, -1200, -1000, false},
                                         {ItemsData::MISSILE, 1200, 1500, true},
                                         {ItemsData::MISSILE, 1200, 900, false},
                                         {ItemsData::SHEEP, -200, -400, true}}) {
        world.restart();
        place(bot, {x, RIDE});
        place(world.bot(1), {otherX, RIDE});
        world.step();
        bot.addItem(item);
        // With seconds still to wait the answer is no wherever the bot is; with none left, the
        // place alone decides.
        EXPECT_FALSE(bot.getUseItem(FEW_SECONDS));
        EXPECT_EQ(bot.getUseItem(0), used) << item << " at " << x;
    }
}

TEST_F(Bots, AFallingBotLevelsItselfAndTiltsForHalfATurnAtMost) {
    openStanding({0});
    BotCar& bot = world.bot(0);
    bot.setDrive(true);
    for (double tilt : {-1.3, 1.3}) {
        place(bot, {0, -900}, tilt, {300, 0});
        // Down is positive, so this is the last stretch before the ground, after at least half a
        // second in the air.
        ASSERT_TRUE(world.runUntil([&] { return bot.y > -100 && bot.flyTime > 0.5; }, 3));
        EXPECT_NEAR(bot.rotation, 0, 0.1);
        world.run(1);
    }

    // High enough that the bot is still falling when the turn has to stop by itself.
    place(bot, {0, -9000});
    world.run(0.5);
    userData(*bot.chassis()).backTilt = true;
    world.run(3);
    EXPECT_LT(bot.rotation, -PI);
    EXPECT_NEAR(bot.chassis()->angularVelocity(), 0, 1);
}

TEST_F(Bots, SmartBotsMatchTheUpgradedPlayerWhoseOwnFileStaysAsItIs) {
    CarParams params = RaceWorld::readCar(1);
    GameData::currentUpgrades.engine = 10;
    // Ten engine levels, each worth maxSpeedPct percent, make the factor 1 + maxSpeedPct / 10.
    const double top = params.maxSpeed * (1 + params.maxSpeedPct / 10);
    openStanding({0, 0, 0, 0, 0}, {}, {{"smartBot", true}, {"bonus", 1}}, params);
    // The upgrades are global and would otherwise reach later tests; the cars are already built by
    // now.
    GameData::currentUpgrades = {};
    EXPECT_DOUBLE_EQ(car().frontWheel.material.density, params.wheelFrontDensity / 3);
    // The player's car differs from its file above, so the shared parameters must not have been
    // changed to get it.
    EXPECT_EQ(GameData::currentCarParams->maxSpeed, params.maxSpeed);
    EXPECT_EQ(GameData::currentCarParams->wheelFrontDensity, params.wheelFrontDensity);

    RaceCars::instance().setDrive(true);
    world.run(6);
    for (int i = 0; i < 5; ++i) {
        const BotCar& bot = world.bot(i);
        // The bigger wheels are drawn in whole units from 0 to 5, and the front wheel must have
        // grown by as much as the back one.
        const double extra = bot.backWheel.radius() - params.wheelBackR;
        EXPECT_TRUE(extra >= 0 && extra <= 5 && extra == std::floor(extra)) << extra;
        EXPECT_EQ(bot.frontWheel.radius(), params.wheelFrontR + extra);
        EXPECT_NEAR(bot.speed, top, 0.14 * top);
    }
}

TEST_F(Bots, ALaterRaceRebuildsTheCarsItNeedsAndLeavesTheRestOut) {
    openStanding({100, 200});
    const BotCar* first = &world.bot(0);
    CarParams other = RaceWorld::readCar(14);
    other.bodyMassType = 1;
    openStanding({300}, {}, {}, other);

    // The same object is used again for the new race, so all that the old car left in it has to be
    // replaced.
    EXPECT_EQ(&world.bot(0), first);
    EXPECT_EQ(first->body.graphic->skinId, 14);
    EXPECT_EQ(first->backWheel.graphic, nullptr);
    EXPECT_NEAR(first->x, 300, 5);
    EXPECT_NEAR(first->chassis()->mass(), other.bodyW * other.bodyH * other.bodyDensity / 1000,
                0.02);
    // The second bot still exists, but a race with one rival keeps its body out of the physics.
    EXPECT_EQ(world.bot(1).chassis()->space(), nullptr);
}

}  // namespace
