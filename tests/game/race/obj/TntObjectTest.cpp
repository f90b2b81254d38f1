/*
 * Checks how TNT crates go off in a chain, how a bot and the player's car meet a crate, and how
 * blast effects are pooled. The chain tests read timing indirectly, from the moments at which
 * tagged crates leave the world. The last test drives the puff spawner on its own, without a
 * track.
 */
#include "game/race/obj/TntObject.h"

#include "game/race/particles/ExplodeAnim.h"
#include "game/race/particles/TntPartAnim.h"
#include "game/race/particles/TntParticles.h"
#include "support/TrackTest.h"

namespace {

class Explosives : public TrackTest {
protected:
    /// A crate in a tower at x 600, of which the car touches only the lowest.
    static Value stacked(int floor, double delay) {
        // Floors are 125 apart for crates 120 tall, so floor 0 sits at y -60, floor 1 at -185 and
        // floor 6 at -810, which leaves floor 6 out of reach of floor 3.
        return standing("TntE", 600, {40, 120},
                        {{"y", -60 - 125 * floor}, {"delay", delay}, {"type", floor % 2}});
    }

    /// The seconds from the first explosion to each of the following.
    std::vector<double> timeTheChain() {
        std::vector<double> times;
        const std::size_t crates = tagged(CbTypes::TNT).size();
        const auto allGone = [&] {
            // Resizing fills only the new entries with the current time, so crates that vanished
            // earlier keep theirs and those that go in one step share a time.
            times.resize(crates - tagged(CbTypes::TNT).size(), world.time);
            return times.size() == crates;
        };
        world.runUntil(allGone, 6);
        // Counting down leaves times[0] intact until last; going up would zero it first and
        // subtract nothing from the rest.
        for (std::size_t i = times.size(); i-- > 0;) times[i] -= times[0];
        return times;
    }
};

TEST_F(Explosives, AChainRunsByEachCratesOwnDelayWhateverTheirOrderInTheFile) {
    // Floor 0 is set off by the car and its delay of 9 plays no part. The others add up from
    // below: 0.5, then 0.5 + 0.25 = 0.75, then 0.75 + 0.
    open({stacked(1, 0.5), stacked(0, 9), stacked(3, 0), stacked(2, 0.25), stacked(6, 0)});
    for (int race = 0; race < 2; ++race) {
        const std::vector<double> times = timeTheChain();
        ASSERT_EQ(times.size(), 4u) << "the crate that touches none stays";
        EXPECT_NEAR(times[1], 0.5, 0.02);
        EXPECT_NEAR(times[2], 0.75, 0.04);
        EXPECT_NEAR(times[3], times[2], 0.02);
        world.restart();
    }
}

TEST_F(Explosives, BotsPassThroughAndTheBlastPushesNothing) {
    openWithBot(300, {standing("Barrel", 1500, {40, 52}, {{"type", 1}})});
    world.car().setDrive(false);
    ASSERT_TRUE(world.runUntil([&] { return world.bot(0).x > 1800; }, 10));
    ASSERT_EQ(countShown<TntObject>(), 1);

    world.car().setDrive(true);
    ASSERT_TRUE(driveTo(1300));
    const double speed = world.car().speed;
    ASSERT_TRUE(world.runUntil([&] { return countShown<TntObject>() == 0; }, 1));
    world.step(5);
    EXPECT_GE(world.car().speed, 0.98 * speed);
    EXPECT_EQ(countShown<ExplodeAnim>(), 1);
}

TEST_F(Explosives, TheEffectsAreMadeAheadForTheLargestGroupAndComeBack) {
    open({stacked(0, 0), stacked(1, 0), stacked(2, 0), stacked(6, 0)});
    // Only the three touching crates count towards the group, as floor 6 stands apart.
    ASSERT_EQ(ExplodeAnim::pool.size(), 3u);
    ASSERT_EQ(timeTheChain().size(), 3u);
    EXPECT_EQ(ExplodeAnim::pool.size(), 3u);
    EXPECT_EQ(TntParticles::pool.size(), 3u);
    EXPECT_EQ(countShown<ExplodeAnim>() + countShown<TntPartAnim>(), 0);

    open({});
    EXPECT_TRUE(ExplodeAnim::pool.empty());
    EXPECT_TRUE(TntParticles::pool.empty());
}

TEST(TntParticleSpawner, AsksForAboutTenEverSmallerPuffsInItsSecond) {
    TntParticleSpawner spawner{.lifeTime = 1};
    std::vector<double> scales;
    for (int step = 0; step < 120; ++step) {
        spawner.update(1.0 / 60);
        // Reading the flag also clears it, so one request is not counted again in later steps.
        if (std::exchange(spawner.spawn, false)) scales.push_back(spawner.particleScale);
    }
    ASSERT_NEAR(static_cast<double>(scales.size()), 10, 1);
    EXPECT_NEAR(scales[0], 1, 1e-9);
    EXPECT_NEAR(scales[2], 0.64, 1e-9);
}

}  // namespace
