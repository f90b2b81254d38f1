/*
 * Runs whole cars over a generated track, plain ground lines and a flat level, and judges them by
 * position, speed, rotation and stats. The fixture supplies the world and the car. A test opens
 * its ground, sets the car's pose or controls, steps the world and then reads the car. The loops
 * over crashes, angles and buttons restart the race so that one round does not carry over into the
 * next. Since y grows downward, a smaller y is higher up.
 */
#include <algorithm>

#include "engine/app/Random.h"
#include "game/data/car/CarsData.h"
#include "game/race/RaceValues.h"
#include "playtest/Allocations.h"
#include "support/CarTest.h"

namespace {

class Driving : public CarTest {
protected:
    static constexpr const char* TRACK = R"(
theme west
pace 700
prizes 1
bots 2 speed=640
bots 3 speed=670
bots 4 speed=700
bots 13 speed=730
bots 14 speed=760
start
flat 900
hills 2600 height=50,70,90 fall=160
  coins from=10% to=90%
down 1100 220
flat 450
  box missile bomb trap sheep
jump height=170 angle=38 air=1.7
  zone backtilt from=450 to=900 chance=0.5
flat 500
dips 1900 height=60,75 fall=120
up 1200 240
flat 600
finish
)";

    /// Ground in pieces 60 wide, whose height is given by x.
    static std::vector<Vec2> groundLine(double (*height)(double)) {
        // The points run from -600 to 23940, which makes 410 of them and 409 pieces.
        std::vector<Vec2> line;
        for (double x = -600; x < 24000; x += 60) line.push_back({x, height(x)});
        return line;
    }

    // The hills rise from 0 to -180 and repeat about every 1068 in x. At 300 the cosine starts at
    // 1, so height and slope both begin at zero and the flat start joins without a step.
    static double rolling(double x) { return x < 300 ? 0 : 90 * (std::cos((x - 300) / 170) - 1); }

    // Rotation is not wrapped, as the flip test below waits for it to pass 1.3 PI. Compared with 0
    // directly, a car that stands level after a full turn would count as tilted.
    bool upright() const {
        return std::abs(turnTowards(0, car().rotation)) < 0.2 && !car().body.reseting &&
               car().backWheel.hasGround() && car().frontWheel.hasGround();
    }
};

TEST_F(Driving, SixCarsFinishAndTheSameSeedGivesTheSameRace) {
    const auto race = [this](int seed) {
        Random::seed(seed);
        openSource(TRACK);
        EXPECT_EQ(RaceCars::instance().botsCount, 5);
        EXPECT_TRUE(world.runUntil([&] { return world.allFinished(); }, 40));
        std::vector<double> outcome{world.time, car().x, car().rotation};
        for (int i = 0; i < 5; ++i) outcome.push_back(world.bot(i).x);
        return outcome;
    };
    // Seed 1 runs again after seed 2, so anything that one race leaves behind for the next would
    // show in this exact comparison of doubles.
    const auto first = race(1);
    EXPECT_NE(race(2), first);
    EXPECT_EQ(race(1), first);
}

TEST_F(Driving, ARaceFrameAllocatesNothingOnceEverythingHasBeenSeen) {
    if (allocationCount() == 0) GTEST_SKIP() << "allocations are not counted in this build";
    openSource(TRACK);
    world.runUntil([&] { return world.allFinished(); }, 40);
    world.restart();
    const long before = allocationCount();
    world.run(4);
    EXPECT_EQ(allocationCount(), before);
}

TEST_F(Driving, EveryCarSettlesWithinASecondAndHoldsItsTopSpeedOverSeams) {
    // The slightest zigzag keeps the pieces from being merged into one.
    const auto line = groundLine([](double x) { return std::fmod(x + 600, 120) / 6000; });
    for (int id = 1; id <= CarsData::CARS_COUNT; ++id) {
        SCOPED_TRACE(id);
        const CarParams params = RaceWorld::readCar(id);
        openGround(line, params);
        car().setDrive(false);
        world.run(1);
        EXPECT_LT(car().speed, 0.5);
        EXPECT_NEAR(car().backWheel.body->position().y, -params.wheelBackR, 0.6);

        car().setDrive(true);
        world.run(4);
        // The extremes are taken after four seconds of gaining speed. A seam that catches a wheel
        // shows as a drop in speed or as a vertical kick.
        double slowest = car().speed, roughest = 0;
        for (int frame = 0; frame < 300; ++frame, world.step()) {
            slowest = std::min(slowest, car().speed);
            roughest = std::max(roughest, std::abs(car().backWheel.body->velocity().y));
        }
        EXPECT_GT(slowest, 0.96 * params.maxSpeed);
        EXPECT_LT(roughest, 20);
    }
}

TEST_F(Driving, NoCrashLeavesACarInsideTheGroundOrTearsItApart) {
    const CarParams params = RaceWorld::readCar(1);
    openGround(groundLine(rolling));
    for (int crash = 0; crash < 200; ++crash) {
        SCOPED_TRACE(crash);
        world.restart();
        // The crash starts at least 220 above the highest hilltop, and its angle from 0.1 to PI /
        // 2 aims it forward and down into the ground.
        place(car(), {Random::between(3000, 9000), -400}, Random::between(-PI, PI),
              Vec2::polar(Random::between(1000, 3000), Random::between(0.1, PI / 2)));
        for (int frame = 0; frame < 90; ++frame, world.step()) {
            for (const auto& part :
                 {car().chassis(), car().backWheel.body, car().frontWheel.body}) {
                // The pieces are chords of the curve and stray from it by at most about 1.4, so
                // the curve can stand in for the ground here.
                ASSERT_LT(part->position().y, rolling(part->position().x)) << frame;
            }
        }
        // In the chassis's own coordinates the car's place and turn drop out, which leaves how far
        // the wheel has strayed from its mount.
        const Vec2 axle = car().chassis()->worldToLocal(car().frontWheel.body->position());
        EXPECT_NEAR(axle.x, params.wheelDx, 10);
    }
}

TEST_F(Driving, EveryCarRightsItselfFromItsRoofAndDrivesOn) {
    for (int id = 1; id <= CarsData::CARS_COUNT; ++id) {
        world.open(flatLevel(), RaceWorld::readCar(id));
        for (double angle : {PI, 2.2, -2.2, PI / 2, -PI / 2}) {
            world.restart();
            place(car(), {0, -110}, angle);
            world.step();
            // Both must hold in the same frame, so a car that stands up but does not drive off
            // fails too.
            EXPECT_TRUE(world.runUntil([&] { return upright() && car().speed > 300; }, 3.5))
                << "car " << id << " from " << angle;
        }
    }
}

TEST_F(Driving, ATiltHeldOnABigJumpLandsAFlipThatPaysBoost) {
    openSource(TRACK);
    // The pieces before the jump add up to 900 + 2600 + 1100 + 450 = 5050, so a hop on the hills
    // lies before this mark and is not taken for the jump.
    const double rampFoot = car().x + 5900;
    for (bool* button : {&PlayerController::back_tilt, &PlayerController::front_tilt}) {
        world.restart();
        // The bots stay parked and the tank starts empty, so the boost found after the landing is
        // the flip's reward.
        RaceCars::instance().setDrive(false);
        car().setDrive(true);
        car().boostTime = 0;
        ASSERT_TRUE(world.runUntil([&] { return car().x > rampFoot && car().flyTime > 0; }, 20));
        *button = true;
        // 1.3 PI is 0.65 of a turn, past the half that makes a flip, and the car lands with
        // whatever spin is left after the release.
        world.runUntil([&] { return std::abs(car().rotation) > 1.3 * PI; }, 2);
        *button = false;
        world.runUntil([&] { return car().flyTime == 0; }, 3);
        EXPECT_EQ(car().stats->flip, 1);
        EXPECT_GT(car().boostTime, 0.2);
        EXPECT_TRUE(world.runUntil([&] { return car().finished; }, 20));
    }
}

TEST_F(Driving, TheDriversHeadBobsWithinBoundsAndComesBackUp) {
    openGround(groundLine(rolling));
    const auto nod = [&] { return car().body.parts.all().at(0).body->rotation() - car().rotation; };
    double least = 0, most = 0;
    for (int frame = 0; frame < 600; ++frame, world.step()) {
        least = std::min(least, nod());
        most = std::max(most, nod());
    }
    EXPECT_GT(most - least, 0.3);
    EXPECT_LT(std::max(most, -least), 0.7);

    // The line is level around 0, so with the drive off nothing shakes the head any more.
    place(car(), {0, RIDE});
    car().setDrive(false);
    world.run(3);
    EXPECT_NEAR(nod(), 0, 0.05);
}

}  // namespace
