/*
 * Puts the player's car into exact situations and reads the effect from its stats, boost tank,
 * pictures and stunt callback. Most tests open an idle car that has its engine's pull disabled,
 * then move it by hand with place() or press the static flags of PlayerController. Time matters
 * throughout: the waits are chosen to be longer or shorter than the effect under test. Restarts in
 * between check what a new race resets.
 */
#include <gmock/gmock.h>

#include "engine/particles/ParticleSystem.h"
#include "game/data/Boosters.h"
#include "game/data/Missions.h"
#include "game/data/car/CarsData.h"
#include "game/race/car/CarBodyView.h"
#include "game/race/car/CarWheelView.h"
#include "game/race/item/ItemsData.h"
#include "support/CarTest.h"

namespace {

class PlayerCarTest : public CarTest {
protected:
    // Without acceleration the car stays where a test puts it, and speed gained later can be put
    // down to boost. The callback collects stunts from here on, so a test that compares them
    // clears the list first.
    void openIdle(Value::Object settings) {
        settings.emplace_back("disableAccel", true);
        openStanding({}, {}, std::move(settings));
        car().setStuntCallback([this](int kind, int flips) { stunts.emplace_back(kind, flips); });
        car().setDrive(true);
    }

    /// Holds the car in the air for a flight of so many seconds, and sets it down turned.
    void fly(double seconds, double turns) {
        // The height leaves room to wait in the air for the asked time. The turn is then set just
        // above the ground instead of being spun, so the landing sees an exact angle.
        place(car(), {0, -9000});
        world.runUntil([&] { return car().flyTime >= seconds; }, 5);
        place(car(), {0, -5}, 2 * PI * turns);
        world.runUntil([&] { return car().flyTime == 0; }, 1);
    }

    bool flaming() const { return car().body.graphic->rocketSystem->emitting(); }

    std::vector<std::pair<int, int>> stunts;
};

TEST_F(PlayerCarTest, HalfATurnBeyondTheFullTurnsCountsAsAFlip) {
    openIdle({});
    struct Case {
        double seconds, turns;
        int flips;
        double reward;
    };
    const double front = CarsData::F_FLIP_REWARD, back = CarsData::B_FLIP_REWARD;
    // Turns are rounded to the nearest whole: 0.4 gives none, 1.4 gives one and 1.6 gives two. The
    // first flip pays the full reward and each further one half of it, so four front flips pay 1 +
    // 3 / 2 = 2.5 times. The first case makes a full turn, but 0.9 seconds in the air are too
    // short to count.
    for (auto [seconds, turns, flips, reward] : {Case{0.9, 1, 0, 0},
                                                 {1.1, 0.4, 0, 0},
                                                 {1.1, 0.6, 1, front},
                                                 {1.1, 1.4, 1, front},
                                                 {1.1, -1.6, 2, 1.5 * back},
                                                 {1.1, 3.6, 4, 2.5 * front},
                                                 {1.1, -6, 6, 3.5 * back}}) {
        SCOPED_TRACE(turns);
        world.restart();
        // The car settles first, so a landing after the restart is over before the list and the
        // tank are cleared.
        world.run(0.5);
        stunts.clear();
        car().boostTime = 0;
        fly(seconds, turns);

        // The count is 0 or 1: several flips in one flight arrive as a single stunt that carries
        // their number, with kind 1 for front and 0 for back.
        EXPECT_EQ(stunts, (std::vector(flips > 0, std::pair{int{turns > 0}, flips})));
        EXPECT_NEAR(car().boostTime, reward, 1e-9);
        const CarStats& stats = *car().stats;
        EXPECT_EQ(stats.getByMission(Missions::FRONT_FLIP), flips > 0 && turns > 0);
        EXPECT_EQ(stats.getByMission(Missions::BACK_FLIP), flips > 0 && turns < 0);
        for (int least = 1; least <= 4; ++least) {
            // Four missions with consecutive ids ask for at least one to four flips. Two flips
            // fulfil the first two, and six fulfil all four.
            EXPECT_EQ(stats.getByMission(Missions::FLIP + least - 1), flips >= least);
        }
    }
}

TEST_F(PlayerCarTest, TheTankEmptiesWhileTheButtonIsHeldAndNitroIsFree) {
    openIdle({});
    car().addBoost(1);
    EXPECT_EQ(car().boostTime, 2);
    // As the race gives it, for as long as its label promises.
    car().addBoostBooster(Boosters::VALUES[Boosters::BOOST_ID]);
    // The flame has to be burning before the wait below, which would otherwise end at once.
    world.step();
    const double from = world.time;
    ASSERT_TRUE(world.runUntil([&] { return !flaming(); }, 30));
    const long seconds = std::lround(world.time - from);
    EXPECT_THAT(Boosters::LABELS[Boosters::BOOST_ID],
                testing::HasSubstr(std::to_string(seconds) + " sec."));
    EXPECT_EQ(car().boostTime, 2);

    place(car(), {0, RIDE});
    world.run(0.5);
    const double coasting = car().speed;
    PlayerController::boost = true;
    // Three seconds outlast the two in the tank, so the flame must be out by the end. The stats
    // show 2 although the nitro burned before, so they count what the tank gave and not the nitro.
    world.run(3);
    EXPECT_GT(car().speed, coasting + 100);
    EXPECT_FALSE(flaming());
    EXPECT_NEAR(car().stats->boostTime, 2, 0.02);
    world.restart();
    EXPECT_EQ(car().boostTime, 2);
}

TEST_F(PlayerCarTest, AutoBoostWaitsForBothWheelsAndForTheBrakeToBeReleased) {
    openStanding({}, {}, {{"autoBoost", true}});
    car().setDrive(true);
    place(car(), {0, -600});
    world.run(0.5);
    car().addBoost(1);
    world.run(0.3);
    EXPECT_FALSE(flaming());

    PlayerController::brake = true;
    // On the ground with the brake held the flame is lit, yet the tank keeps its whole second. It
    // is spent after the release, and 1.2 seconds are enough to empty it.
    world.run(0.8);
    EXPECT_TRUE(flaming());
    EXPECT_EQ(car().boostTime, 1);
    PlayerController::brake = false;
    world.run(1.2);
    EXPECT_NEAR(car().stats->boostTime, 1, 0.02);
}

TEST_F(PlayerCarTest, AHitCarBlinksWholeUntilItsProtectionEnds) {
    openIdle({});
    car().applyItem(ItemsData::SHEEP);
    world.run(0.1);
    EXPECT_NEAR(car().body.graphic->alpha(), 0.7, 0.01);
    // The part and the wheel are checked along with the body, since fading the body alone would
    // leave them opaque.
    EXPECT_NEAR(car().body.graphic->parts.at(0)->alpha(), 0.7, 0.01);
    EXPECT_NEAR(car().frontWheel.graphic->alpha(), 0.7, 0.01);
    world.run(3);
    EXPECT_LE(car().hitDelay, 0);
    EXPECT_EQ(car().body.graphic->alpha(), 1);
}

TEST_F(PlayerCarTest, TheMagnetWeighsNothingMoreAndEndsWithTheRace) {
    openIdle({});
    const double mass = car().compound.mass();
    const double radius = Boosters::VALUES[Boosters::MAGNET_ID];
    car().addMagnetBooster(radius);
    EXPECT_EQ(car().body.collectorShape->radius(), radius);
    // The collector is a shape of the car's body, so a larger radius would make the car heavier if
    // its area were counted in the mass.
    EXPECT_NEAR(car().compound.mass(), mass, 1e-12);
    world.restart();
    EXPECT_EQ(car().body.collectorShape->radius(), CarBody::COLLECTER_R);
    EXPECT_NEAR(car().compound.mass(), mass, 1e-12);
}

TEST_F(PlayerCarTest, NeitherAFlightNorADelayedFinishOutlivesItsRace) {
    openIdle({});
    for (bool restart : {true, false}) {
        place(car(), {0, -9000});
        world.run(2);
        // The finish is due in one second and the race ends before that. The two seconds run
        // afterwards would let a leftover timer fire, and a leftover flight would show in
        // airTimeMax.
        car().processFinishDelayed(true, 1);
        restart ? world.restart() : world.open(flatLevel());
        world.run(2);
        EXPECT_FALSE(car().finished);
        EXPECT_EQ(car().stats->airTimeMax, 0);
    }
}

}  // namespace
