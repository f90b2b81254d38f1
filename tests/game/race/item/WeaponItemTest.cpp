/*
 * Uses weapons the way a car does and follows them from their pool through the hit and back. Items
 * are shared objects kept in static pools: using one takes it out, and after its effect or a
 * restart it must be back exactly once. Tests therefore compare pool sizes with the bodies tagged
 * in the space. Where a test follows one item, it takes the pointer from the pool's back before
 * use, since that is the next one handed out.
 */
#include "game/GameConfig.h"
#include "game/race/item/BombItem.h"
#include "game/race/item/ItemsData.h"
#include "game/race/item/MissileItem.h"
#include "game/race/item/SheepItem.h"
#include "game/race/item/TrapItem.h"
#include "game/race/particles/ExplodeAnim.h"
#include "support/TrackTest.h"

namespace {

class WeaponItems : public TrackTest {
protected:
    // The half second lets the parked cars come to rest, so that their own motion does not disturb
    // what is measured afterwards.
    void park() {
        RaceCars::instance().setDrive(false);
        world.run(0.5);
    }

    // A failed assertion leaves this helper alone, and the calling test goes on.
    void use(int id) {
        ASSERT_TRUE(world.car().addItem(id));
        ASSERT_TRUE(world.car().getUseItem(0, true));
        world.car().useItem(id);
    }

    static std::size_t idleItems() {
        return TrapItem::pool.size() + BombItem::pool.size() + MissileItem::pool.size() +
               SheepItem::pool.size();
    }
};

TEST_F(WeaponItems, EachSparesItsOwnerHitsTheRivalOnceAndReturnsToItsPool) {
    struct Case {
        std::string name;
        int id;
        double botX;
        double thrown;  // how high the hit throws the rival at least, in pixels
    };
    // Trap and bomb stay behind, so the rival starts behind at -400 and drives into them. Missile
    // and sheep go forward, so it waits ahead.
    for (const auto& [name, id, botX, thrown] : {Case{"trap", ItemsData::TRAP, -400, 0},
                                                 {"bomb", ItemsData::BOMB, -400, 40},
                                                 {"missile", ItemsData::MISSILE, 900, 100},
                                                 {"sheep", ItemsData::SHEEP, 380, 100}}) {
        SCOPED_TRACE(name);
        openWithBot(botX);
        park();
        use(id);
        // The four pools hold 20 items together, and one of them is in use.
        EXPECT_EQ(idleItems(), 19u);
        world.step(8);
        keepShot(name + "-used");
        // The missile's rival drives as well, which makes it a moving target, while the sheep's
        // stands still.
        world.bot(0).setDrive(botX < 0 || id == ItemsData::MISSILE);

        ASSERT_TRUE(world.runUntil([&] { return !world.itemHits.empty(); }, 4));
        const double hitY = world.bot(0).y;
        // Up is negative, so the highest point is the smallest y, and hitY - top is the height
        // gained since the hit.
        double top = hitY;
        const auto watch = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                world.step();
                top = std::min(top, world.bot(0).y);
            }
        };
        watch(10);
        keepShot(name + "-hit");
        watch(180);
        EXPECT_GE(hitY - top, thrown) << "the rival thrown up";
        // The 190 frames watched since the hit would show a second one as another entry.
        EXPECT_EQ(world.itemHits, std::vector{id});
        EXPECT_EQ(world.car().hitDelay, 0);
        EXPECT_EQ(idleItems(), 20u);
        EXPECT_EQ(countShown<WeaponItem>() + countShown<ExplodeAnim>(), 0);
    }
}

TEST_F(WeaponItems, ASnappedTrapLiesAboveItsCatchAndLingersAfterItsLastFrame) {
    ItemsData::TRAP_DISPLAY = 1;
    openWithBot(-300);
    park();
    const auto trap = TrapItem::pool.back();
    use(ItemsData::TRAP);
    // The first child is drawn beneath the others, so an open trap lies under the cars. Once
    // snapped it becomes the last child and covers its catch.
    EXPECT_EQ(trap->parent()->children().front(), trap);
    world.bot(0).setDrive(true);

    // The body leaves the space when the trap snaps, so it can't catch another car while the
    // picture is still showing.
    ASSERT_TRUE(world.runUntil([&] { return !trap->body->space(); }, 3));
    EXPECT_EQ(trap->parent()->children().back(), trap);
    const auto& jaws = static_cast<MovieClip&>(*trap->children().front());
    ASSERT_TRUE(world.runUntil([&] { return jaws.isComplete(); }, 1));
    const double shutAt = world.time;
    ASSERT_TRUE(world.runUntil([&] { return !trap->visible(); }, 3));
    // The wait is counted from the end of the animation and lasts the TRAP_DISPLAY of 1 second set
    // above.
    EXPECT_NEAR(world.time - shutAt, 1, 0.02);
}

TEST_F(WeaponItems, AMissileWithoutATargetSpeedsUpBendsDownAndEndsOnTheGroundUnseen) {
    open({});
    park();
    const auto missile = MissileItem::pool.back();
    use(ItemsData::MISSILE);
    const double heading = missile->body->rotation();
    EXPECT_NEAR(heading, -PI / 4, 0.05);
    EXPECT_NEAR(missile->y(), world.car().y - 100, 1);

    world.step(60);
    // It starts at 45 degrees upward, which is negative, and bends by PI / 4 in 60 steps, so it is
    // then flying level.
    EXPECT_NEAR(missile->body->rotation() - heading, PI / 4, 1e-3);
    // The first of the 60 steps adds no speed, which gives 500 + 59 * 15 = 1385. Another 50 steps
    // would make 2135, so the limit of 2000 applies below.
    EXPECT_NEAR(missile->body->velocity().length(), 500 + 59 * 15, 0.1);
    world.step(50);
    EXPECT_NEAR(missile->body->velocity().length(), 2000, 0.1);

    ASSERT_TRUE(world.runUntil([&] { return missile->idle(); }, 3));
    EXPECT_NEAR(missile->body->position().y, 0, 50);
    EXPECT_EQ(countShown<ExplodeAnim>(), 0);
    EXPECT_TRUE(world.itemHits.empty());
}

TEST_F(WeaponItems, AMissileLosesThePlayerWhoIsStillProtected) {
    openWithBot(-2000 + 100);
    park();
    // The protection outlasts the three seconds of waiting, so it can't run out before the missile
    // arrives.
    world.car().hitDelay = 10;
    const auto missile = MissileItem::get();
    missile->put(&world.bot(0), world.car().chassis());

    // The target is held weakly. Losing it does not end the missile, which flies on without
    // pushing the car.
    ASSERT_TRUE(world.runUntil([&] { return missile->targetPos.expired(); }, 3));
    EXPECT_FALSE(missile->idle());
    EXPECT_LT(world.car().speed, 20);
}

TEST_F(WeaponItems, APoolThatRunsDryGrowsAndKeepsEachItemOnce) {
    open({});
    for (int i = 0; i < 6; ++i) use(ItemsData::MISSILE);
    EXPECT_EQ(tagged(CbTypes::MISSILE_ITEM).size(), 6u);
    // Two restarts in a row would put an item into the pool twice if its return were not guarded,
    // and the size would exceed 6.
    world.restart();
    world.restart();
    EXPECT_EQ(MissileItem::pool.size(), 6u);
    EXPECT_TRUE(tagged(CbTypes::MISSILE_ITEM).empty());
}

TEST_F(WeaponItems, ASheepRunsUpToItsTopSpeedAndBlowsUpASecondAfterItIsStuck) {
    const Value wall = standing("dec_start", 6000, {60, 200});
    open({wall});
    const auto sheep = SheepItem::pool.back();
    world.car().setDrive(false);
    world.car().chassis()->setVelocity({40, -300});
    use(ItemsData::SHEEP);
    // The sheep takes over the car's horizontal speed but not its vertical one: it starts at 25
    // downward although the car moves up at 300.
    EXPECT_NEAR(sheep->body->velocity().x, 40, 0.01);
    EXPECT_NEAR(sheep->body->velocity().y, 25, 0.01);

    world.run(2);
    EXPECT_NEAR(sheep->body->velocity().x, 1800, 40);
    EXPECT_NEAR(sheep->rotation(), 0, 0.05) << "only the body rolls";

    double lastFastAt = 0;
    ASSERT_TRUE(world.runUntil(
        [&] {
            // The last moment at a speed of 100 or more marks when the sheep got stuck, and the
            // fuse is measured from there with three frames of tolerance.
            if (sheep->body->velocity().length() >= 100) lastFastAt = world.time;
            return sheep->idle();
        },
        10));
    EXPECT_NEAR(world.time - lastFastAt, 1, 3 * GameConfig::frameTime);
}

TEST_F(WeaponItems, LevelBombsLetBotsPassGoOffForThePlayerAndComeBack) {
    // More of them than the pool holds, so that some register after their holders.
    Value::Array bombs;
    // The bombs lie from 800 to 1700, so a bot beyond 2000 has passed all seven.
    for (int i = 0; i < 7; ++i) bombs.push_back(record("BombE", {{"x", 800 + 150 * i}, {"y", 0}}));
    openWithBot(200, bombs);

    // The second round repeats the checks on what the restart has put back.
    for (int race = 0; race < 2; ++race) {
        world.car().setDrive(false);
        ASSERT_TRUE(world.runUntil([&] { return world.bot(0).x > 2000; }, 10));
        EXPECT_EQ(tagged(CbTypes::BOMB_ITEM).size(), 7u);

        world.car().setDrive(true);
        ASSERT_TRUE(world.runUntil([&] { return world.car().hitDelay > 0; }, 5));
        EXPECT_EQ(tagged(CbTypes::BOMB_ITEM).size(), 6u);
        // A hit by a bomb of the level is not reported as a hit by a car's item.
        EXPECT_TRUE(world.itemHits.empty());
        ASSERT_EQ(BombItem::pool.size(), 1u);
        // The flag must be cleared on the way to the pool, or this bomb would let bots pass when a
        // car drops it next.
        EXPECT_FALSE(userData(*BombItem::pool.back()->body).playerOnly);
        // This takes the spent bomb out of the pool again, so the restart has to recover it from
        // the car's use to restore all seven.
        use(ItemsData::BOMB);

        world.restart();
        ASSERT_EQ(tagged(CbTypes::BOMB_ITEM).size(), 7u);
        EXPECT_NEAR(tagged(CbTypes::BOMB_ITEM).front()->position().x, 800, 0.01);
        EXPECT_TRUE(BombItem::pool.empty());
    }
}

}  // namespace
