/*
 * Tests what the car does with its controls: wheel torque and gears, grip, jumps, finishing, items
 * and traps. Many tests change a copy of a car file, so that the numbers they expect follow from
 * round parameters. They then set the player's controls or call the car directly, and step the
 * world or only the car. Within a test the rows of a table are often one continuing story, in
 * which the gear, the item or the time of one row carries over to the next.
 */
#include <gmock/gmock.h>

#include "engine/particles/ParticleSystem.h"
#include "game/race/car/CarBodyView.h"
#include "game/race/car/CarWheelView.h"
#include "game/race/item/ItemsData.h"
#include "support/CarTest.h"
#include "utils/input/KeyState.h"

namespace {

class CarControl : public CarTest {
protected:
    /// The torque that one update gives a driven wheel of a car that flies at `speed`.
    double wheelTorqueAt(double speed, const CarWheel& wheel) {
        // In the air no ground acts on the wheel, and only the car is updated, not the world, so
        // the wheel's spin comes from the drive alone. Spin times inertia over the frame time
        // gives the torque back, as long as the wheel starts without spin.
        place(car(), {0, -500}, 0, {speed, 0});
        car().update(GameConfig::frameTime);
        return wheel.body->angularVelocity() * wheel.body->inertia() / GameConfig::frameTime;
    }

    double grip() const { return car().backWheel.body->shape(0).material().dynamicFriction; }
};

TEST_F(CarControl, TheDrivenWheelsShareATorqueThatFallsWithSpeed) {
    CarParams params = RaceWorld::readCar(1);
    params.maxSpeed = 1000;
    params.torque = 1000;
    params.maxTorque = 3000;
    struct Case {
        int wd;
        double speed, back, front;
    };
    // wd 0 drives the back wheel, 1 the front and 2 both, with half each: beyond the top speed the
    // 1000 of torque becomes 500 and 500. At rest the full 3000 is there, and it drops quickly at
    // first, to 1857 at a tenth of the top speed.
    for (auto [wd, speed, back, front] :
         {Case{0, 0, 3000, 0}, {1, 100, 0, 1857.1}, {2, 500, 555.4, 555.4}, {2, 1200, 500, 500}}) {
        params.wd = wd;
        world.open(flatLevel(), params);
        EXPECT_NEAR(wheelTorqueAt(speed, car().backWheel), back, 0.2) << speed;
        EXPECT_NEAR(wheelTorqueAt(speed, car().frontWheel), front, 0.2) << speed;
    }
}

TEST_F(CarControl, AGearboxPausesAfterAnUpshiftAndShiftsDownLate) {
    CarParams params = RaceWorld::readCar(1);
    params.wd = 0;
    params.torque = 1000;
    params.transSpeeds = "300,600";
    params.transTorques = "3000,2000";
    params.transDelay = 0.01;
    world.open(flatLevel(), params);
    struct Case {
        double speed;
        int gear;
        double torque;
    };
    // Each row goes on from the gear of the one before. At 450 the car shifts up and gives nothing
    // for one update, then 2000. At 285 it is below the limit of 300 but keeps its gear, and at
    // 267 it shifts down. From there 700 leads straight to the last gear, which uses the plain
    // torque of 1000.
    for (auto [speed, gear, torque] : {Case{0, 0, 3000},
                                       {450, 1, 0},
                                       {450, 1, 2000},
                                       {285, 1, 2000},
                                       {267, 0, 3000},
                                       {700, 2, 0},
                                       {700, 2, 1000}}) {
        EXPECT_NEAR(wheelTorqueAt(speed, car().backWheel), torque, 0.2) << speed;
        EXPECT_EQ(car().gear, gear) << speed;
    }

    params.transAuto = 0;
    world.open(flatLevel(), params);
    // Shifting by hand stops at both ends: down from 0 stays at 0, and the third shift up stays at
    // 2.
    for (auto [shift, gear] : {std::pair{-1, 0}, {1, 1}, {1, 2}, {1, 2}, {-1, 1}}) {
        car().gearChange(shift);
        world.step();
        EXPECT_EQ(car().gear, gear);
    }
}

TEST_F(CarControl, WheelsSpinUpInDustAtTheStartAndBrakeWithEachOthersGrip) {
    CarParams params = RaceWorld::readCar(1);
    params.wheelBackFriction = 2;
    params.wheelFrontFriction = 3;
    openStanding({}, {}, {}, params);
    EXPECT_EQ(car().backWheel.graphic->groundSystem->numParticles(), 0);

    car().setDrive(true);
    // The times add up to 0.5, 0.75 and 1 second. The grip is still 0.01 after the first, halfway
    // to the file's 2 after the second, (0.01 + 2) / 2 = 1.005, and complete after the third.
    for (auto [seconds, friction] : {std::pair{0.5, 0.01}, {0.25, 1.005}, {0.25, 2.0}}) {
        world.run(seconds);
        EXPECT_NEAR(grip(), friction, 1e-6);
    }
    EXPECT_GT(car().backWheel.graphic->groundSystem->numParticles(), 5);

    KeyState::activate(sim.stage());
    sim.key('S', true);
    world.run(2);
    // While braking, the back wheel has the friction of the front one, and it gets its own back
    // when the key is let go.
    EXPECT_EQ(grip(), 3);
    EXPECT_LT(car().chassis()->velocity().x, -100);
    sim.key('S', false);
    world.run(0.1);
    EXPECT_EQ(grip(), 2);
}

TEST_F(CarControl, AJumpNeedsAWheelOnTheGroundAndASecondsRest) {
    openStanding({}, {}, {{"disableAccel", true}});
    car().setDrive(true);
    PlayerController::jump = true;
    std::vector<double> jumps;
    // The speed of the previous step is kept, so that a jump counts once, on the step where it
    // leaps from above -100 to below -350.
    for (double last = 0; world.time < 3.5; last = car().chassis()->velocity().y) {
        world.step();
        if (car().chassis()->velocity().y < -350 && last > -100) jumps.push_back(world.time);
    }
    ASSERT_EQ(jumps.size(), 3U);
    EXPECT_NEAR(jumps[1] - jumps[0], 1, 0.02);

    place(car(), {0, -5000});
    PlayerController::jump = false;
    // Longer than the second of rest, so only the lack of ground can refuse the jump.
    world.run(1.2);
    PlayerController::jump = true;
    const double falling = car().chassis()->velocity().y;
    world.step();
    EXPECT_GT(car().chassis()->velocity().y, falling);
}

TEST_F(CarControl, FinishingHappensOnceAndEndsTheTiltAndTheFlame) {
    openStanding({}, {}, {{"unlimBoost", true}});
    int finishes = 0;
    car().finishSignal.add([&] { ++finishes; });
    place(car(), {0, -5000});
    car().setDrive(true);
    PlayerController::front_tilt = PlayerController::boost = true;
    world.run(0.5);
    ASSERT_TRUE(car().body.graphic->rocketSystem->emitting());

    car().processFinish();
    car().processFinish();
    const double spin = car().chassis()->angularVelocity();
    world.run(1);
    EXPECT_EQ(finishes, 1);
    // The tilt is still held, but it no longer adds to the spin that the car had at the finish.
    EXPECT_NEAR(car().chassis()->angularVelocity(), spin, 1);
    EXPECT_FALSE(car().body.graphic->rocketSystem->emitting());
    EXPECT_NEAR(car().backWheel.body->angularVelocity(), 0, 0.01);
}

TEST_F(CarControl, ACarHoldsOneItemAndAShieldTakesOneHit) {
    openStanding();
    std::vector<int> taken;
    car().itemAddSignal.add([&](int id) { taken.push_back(id); });
    // The bolt is not announced and leaves the slot free for the bomb, which then keeps the sheep
    // out. Shields are taken although the bomb is held, and two of them still stop only one
    // missile.
    for (int id : {ItemsData::BOLT, ItemsData::BOMB, ItemsData::SHEEP, ItemsData::SHIELD,
                   ItemsData::SHIELD}) {
        car().addItem(id);
    }
    EXPECT_EQ(taken, (std::vector{ItemsData::BOMB, ItemsData::SHIELD, ItemsData::SHIELD}));
    EXPECT_TRUE(car().body.graphic->shielded());

    car().applyItem(ItemsData::MISSILE);
    EXPECT_EQ(car().hitDelay, 0);
    EXPECT_FALSE(car().body.graphic->shielded());
    EXPECT_LT(car().chassis()->velocity().length(), 1);
    car().applyItem(ItemsData::MISSILE);
    EXPECT_EQ(car().hitDelay, PlayerCar::HIT_DELAY);
    EXPECT_NEAR(car().chassis()->velocity().y, -ItemsData::BOMB_SPEED, 1);

    // Too high above the ground, a bomb stays aboard.
    for (auto [y, held] : {std::pair{-490, ItemsData::BOMB}, {-470, Car::NO_ITEM}}) {
        place(car(), {0, 1.0 * y});
        car().useItem(ItemsData::BOMB);
        EXPECT_EQ(car().itemId, held);
    }
}

TEST_F(CarControl, ATrapHoldsItsPartForItsTimeUnlessTheRaceRestarts) {
    world.open(flatLevel());
    // Two seconds of driving come first, so that the trap catches a moving car by its front wheel.
    const auto trap = [this] {
        world.run(2);
        car().applyItem(ItemsData::TRAP, nullptr, car().frontWheel.body.get());
    };
    trap();
    const Vec2 caught = car().frontWheel.body->position();
    const double from = world.time;
    world.run(ItemsData::TRAP_TIME - 0.05);
    EXPECT_EQ(car().frontWheel.body->position(), caught);
    EXPECT_EQ(car().flyTime, 0);
    // Long enough to cost a rival the lead, short enough to be a setback and not the race.
    ASSERT_TRUE(world.runUntil([&] { return car().frontWheel.body->position() != caught; }, 5));
    EXPECT_THAT(world.time - from, testing::AllOf(testing::Ge(0.5), testing::Le(1.5)));
    world.run(2);
    EXPECT_GT(car().x, caught.x + 300);

    // The restart comes while the wheel is held, and the trap must not carry over into the new
    // race.
    trap();
    world.restart();
    world.run(2);
    EXPECT_GT(car().x, 300);

    trap();
    car().processFinish();
    // Runs past the end of the trap, which must not switch the drive of a finished car back on.
    world.run(ItemsData::TRAP_TIME + 1);
    EXPECT_FALSE(car().drive());
}

}  // namespace
