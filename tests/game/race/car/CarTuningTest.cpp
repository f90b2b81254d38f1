/*
 * Measures the car files by driving them on simple slopes and compares the results with what the
 * garage shows and sells. Each measure takes a set of parameters, opens a new slope with the car
 * at rest on it, runs for a fixed time and returns one number. The tests apply these to stock,
 * partly upgraded and fully upgraded cars from the catalogue, or step the world themselves to
 * watch the pitch or the springs. Every opening starts the clock again, which the loops over the
 * world's time rely on.
 */
#include <algorithm>
#include <cstdio>

#include "game/data/car/CarsData.h"
#include "playtest/race/Races.h"
#include "support/CarTest.h"

namespace {

/// A proving ground for the car files.
class CarTuning : public CarTest {
public:
    /// What the garage's four bars promise, measured; by upgrade id.
    using Performance = std::array<double, CarUpgrades::COUNT>;

    // The file is read anew for each call, so upgrades never pile up on one set of parameters.
    static CarParams upgraded(int id, const CarUpgrades& upgrades) {
        CarParams params = RaceWorld::readCar(id);
        params.applyUpgrades(upgrades);
        return params;
    }

    static CarUpgrades allUpgrades(const CarData& data) {
        CarUpgrades upgrades;
        for (int i = 0; i < CarUpgrades::COUNT; ++i) upgrades.level(i) = data.upgrades[i].count;
        return upgrades;
    }

    /// Every car, stock and with every upgrade.
    template <class Check>
    void forEveryCar(Check check) {
        for (const CarData& data : catalogue) {
            for (const CarUpgrades& upgrades : {CarUpgrades{}, allUpgrades(data)}) {
                // Names the car and its state in every failure inside the check, which itself sees
                // only the parameters.
                SCOPED_TRACE(data.name + (upgrades.isZero() ? ", stock" : ", upgraded"));
                check(upgraded(data.id, upgrades));
            }
        }
    }

    /// Leaves the car at rest on an endless slope.
    void openSlope(const CarParams& params, double degrees, double friction = 1) {
        // Up is negative, so a negative angle makes the ground rise in the driving direction. The
        // line runs through the origin, with 2000 of it behind the car.
        const double angle = -toRadians(degrees);
        const Value ground =
            record(ClassNames::GROUND,
                   {{"vertices", vertices({Vec2::polar(-2000, angle), Vec2::polar(20000, angle)})},
                    {"physic", true},
                    {"shape", true},
                    {"line", true},
                    {"customMaterial", true},
                    {"dyFriction", friction}});
        world.open(levelOf({Value::array({ground, record("PlayerWP", {{"x", 0}, {"y", -200}})})}),
                   params);
        // The height of the chassis when the wheels touch, measured at right angles to the slope,
        // so that the car neither drops nor sinks in at the start.
        const double ride = params.damperBackLen + params.wheelBackR;
        place(car(), Vec2{0, -ride}.rotated(angle), angle);
    }

    double topSpeed(const CarParams& params) {
        openSlope(params, 0);
        // Five seconds to get up to speed, then the average over two more: 1400 units in that time
        // are a speed of 700.
        world.run(5);
        const double from = car().x;
        world.run(2);
        return (car().x - from) / 2;
    }

    /// The speed after a second on sheer ice.
    double grip(const CarParams& params) {
        openSlope(params, 0, 0.02);
        world.run(1);
        return car().speed;
    }

    /// The speed that a second of boost adds in the air.
    double thrust(const CarParams& params) {
        openSlope(params, 0);
        place(car(), {0, -3000});
        PlayerController::boost = true;
        world.run(1);
        return car().chassis()->velocity().x;
    }

    /// The turns of a tilt that is held for as long as a usual jump leaves for it.
    double turns(const CarParams& params) {
        openSlope(params, 0);
        place(car(), {0, -3000});
        PlayerController::back_tilt = true;
        world.run(1.35);
        // Tilting back turns the car in the negative direction, so the sign is changed to count
        // the turns upwards.
        return -car().rotation / (2 * PI);
    }

    /// The seconds of boost that the landing of a flip pays.
    double flipReward(const CarParams& params) {
        openSlope(params, 0);
        place(car(), {0, -1200});
        world.runUntil([&] { return car().flyTime > 0.3; }, 1);
        // Gives the falling car a full turn at once and keeps its place and speed, so the reward
        // does not depend on how well the car can turn.
        place(car(), car().chassis()->position(), 2 * PI, car().chassis()->velocity());
        // Emptied after the turn and before the landing, so that what is read at the end is the
        // reward alone.
        car().boostTime = 0;
        world.runUntil([&] { return car().flyTime == 0; }, 3);
        return car().boostTime;
    }

    static std::vector<CarData> readCatalogue() {
        const auto byId = Races::readCatalogue();
        // Leaves out the entry at index 0, so the car at index i here was at i + 1, the number
        // that the messages print.
        return {byId.begin() + 1, byId.end()};
    }

    const std::vector<CarData> catalogue = readCatalogue();
};

TEST_F(CarTuning, AHigherBarInTheGarageIsABetterCar) {
    constexpr double CLEARLY_HIGHER = 15;
    std::vector<Performance> measured;
    for (const CarData& data : catalogue) {
        const CarParams params = RaceWorld::readCar(data.id);
        // The order is that of the upgrade ids, and a bar's number picks its measure below. The
        // reference holds only until the next car is added, which may move the list.
        const Performance& is = measured.emplace_back(
            Performance{topSpeed(params), grip(params), thrust(params), turns(params)});
        std::printf("car %2d: speed %4.0f, grip %3.0f, boost %3.0f, turns %.2f\n", data.id, is[0],
                    is[1], is[2], is[3]);
    }
    for (int bar = 0; bar < CarUpgrades::COUNT; ++bar) {
        for (std::size_t a = 0; a < catalogue.size(); ++a) {
            for (std::size_t b = 0; b < catalogue.size(); ++b) {
                const double lead =
                    catalogue[a].upgrades[bar].parrot - catalogue[b].upgrades[bar].parrot;
                // Small leads prove nothing, except for the engine, where one point has to show:
                // at 40 against 30 the engines are compared and the other bars are not. A car
                // compared with itself has no lead and is passed over.
                if (lead < (bar == CarUpgrades::ENGINE ? 1 : CLEARLY_HIGHER)) continue;
                EXPECT_GT(measured[a][bar], measured[b][bar])
                    << CarsData::UPGRADES_KEYS[bar] << " of cars " << a + 1 << " and " << b + 1;
            }
        }
    }
}

TEST_F(CarTuning, EveryUpgradeLevelThatTheGarageSellsMakesADifference) {
    // Indexed by the bar. Boost is judged here by what a flip pays, not by thrust. Taking these
    // pointers inside a test is what requires the members to be public.
    constexpr std::array MEASURES{&CarTuning::topSpeed, &CarTuning::grip, &CarTuning::flipReward,
                                  &CarTuning::turns};
    for (const CarData& data : catalogue) {
        const CarParams stock = RaceWorld::readCar(data.id);
        const Performance counts{stock.engineCount, stock.wheelsCount, stock.boostCount,
                                 stock.handlingCount};
        for (int bar = 0; bar < CarUpgrades::COUNT; ++bar) {
            SCOPED_TRACE(data.name + ", " + CarsData::UPGRADES_KEYS[bar]);
            const auto measure = [&](int level) {
                CarUpgrades upgrades;
                upgrades.level(bar) = level;
                return (this->*MEASURES[bar])(upgraded(data.id, upgrades));
            };
            const int last = data.upgrades[bar].count;
            // The car file and the catalogue each state the number of levels, and the two must
            // agree.
            EXPECT_EQ(counts[bar], last);
            // Only the first and the last level are measured, and each must gain more than 0.8
            // percent: from 700 to above 705.6.
            EXPECT_GT(measure(1), 1.008 * measure(0));
            EXPECT_GT(measure(last), 1.008 * measure(last - 1));
        }
    }
}

TEST_F(CarTuning, EveryCarPullsAwayLevelAndClimbsFromAStandstill) {
    forEveryCar([this](const CarParams& params) {
        openSlope(params, 0);
        double pitch = 0;
        // Keeps the largest tilt to either side; 0.25 radians is about 14 degrees, so the car may
        // lift its nose but not rear up.
        for (; world.time < 2; world.step()) pitch = std::max(pitch, std::abs(car().rotation));
        EXPECT_LT(pitch, 0.25);
        EXPECT_GT(car().speed, 0.85 * params.maxSpeed);

        for (auto [degrees, friction] : {std::pair{42.0, 1.0}, {30.0, 0.3}}) {
            openSlope(params, degrees, friction);
            world.run(4);
            EXPECT_GT(car().x, 400) << degrees << " degrees";
        }

        // A gear that the car can never outrun would hold it back.
        if (params.gears().empty()) return;
        for (double degrees : {0, 6, 12, 18, 24}) {
            openSlope(params, degrees, 0.5);
            world.run(6);
            // A car stuck in a low gear on one of these slopes would stay well short of its top
            // speed.
            EXPECT_GT(car().speed, 0.88 * params.maxSpeed) << degrees << " degrees";
        }
    });
}

TEST_F(CarTuning, ASmartBotOnItsBiggestWheelsStillClimbsARamp) {
    for (const CarData& data : catalogue) {
        CarParams params = RaceWorld::readCar("bots/smart/" + std::to_string(data.id));
        // Five units is the most that a smart bot's wheels are enlarged by.
        params.wheelBackR += 5;
        params.wheelFrontR += 5;
        openSlope(params, 38);
        world.run(4);
        EXPECT_GT(car().x, 400) << data.name;
    }
}

TEST_F(CarTuning, EveryCarTakesAFallOnItsSprings) {
    forEveryCar([this](const CarParams& params) {
        openSlope(params, 0);
        place(car(), {0, RIDE - 150});
        // The smallest distance that the springs leave, over the whole fall and both wheels, in
        // the chassis' own coordinates so that its tilt does not matter.
        double clearance = params.axisBackLen;
        for (; world.time < 1.5; world.step()) {
            for (const CarWheel* wheel : {&car().backWheel, &car().frontWheel}) {
                const Vec2 axle = car().chassis()->worldToLocal(wheel->body->position());
                clearance = std::min(clearance, axle.y - params.axisBackY);
            }
        }
        EXPECT_GT(clearance, 2);
    });
}

TEST_F(CarTuning, EveryCarTurnsAFlipInAJumpAndOutclimbsGravityOnABonusLevel) {
    constexpr double BONUS_BOOST_MULT = 2.5, GRAVITY = 1000;
    forEveryCar([this](const CarParams& params) {
        EXPECT_GT(turns(params), 1.05);
        // Thrust is the speed gained in one second, so it compares directly with gravity: 1.3 ×
        // 1000 / 2.5 asks each car for more than 520.
        EXPECT_GT(BONUS_BOOST_MULT * thrust(params), 1.3 * GRAVITY);
    });
}

}  // namespace
