#pragma once

#include "game/GameConfig.h"
#include "game/race/car/PlayerController.h"
#include "game/race/creator/ClassNames.h"
#include "game/race/physics/RacePhysics.h"
#include "support/RaceWorldTest.h"

/// A race world in which a test can put the cars wherever it likes.
class CarTest : public RaceWorldTest {
protected:
    using RaceWorldTest::RaceWorldTest;

    /// The y of a chassis that stands on ground at y 0, give or take a few pixels.
    static constexpr double RIDE = -45;

    PlayerCar& car() const { return world.car(); }

    /// Opens level ground with the player at x 0 and a bot at each of `botXs`, all standing still.
    void openStanding(const std::vector<double>& botXs = {}, Value::Array records = {},
                      Value::Object settings = {},
                      const CarParams& params = RaceWorld::readCar(1)) {
        for (double x : botXs) records.push_back(record("BotWP", {{"x", x}, {"y", RIDE}}));
        world.open(flatLevel(std::move(records), std::move(settings)), params,
                   std::vector(botXs.size(), params));
        RaceCars::instance().setDrive(false);
        world.run(1);
    }

    /// Opens a ground line, with the player driving from x 0, where the line must be at y 0.
    void openGround(const std::vector<Vec2>& line,
                    const CarParams& params = RaceWorld::readCar(1)) {
        const Value ground = record(
            ClassNames::GROUND,
            {{"vertices", vertices(line)}, {"physic", true}, {"shape", true}, {"line", true}});
        const Value player = record("PlayerWP", {{"x", 0}, {"y", RIDE - 5}});
        world.open(levelOf({Value::array({ground, player})}), params);
    }

    /// Moves a whole car and gives it a velocity.
    static void place(Car& car, Vec2 position, double rotation = 0, Vec2 velocity = {}) {
        std::vector parts{car.backWheel.body, car.frontWheel.body};
        for (const auto& part : car.body.parts.all()) parts.push_back(part.body);
        parts.push_back(car.chassis());
        for (const physics::BodyPtr& part : parts) {
            const Vec2 offset = car.chassis()->worldToLocal(part->position());
            part->setPose(position + offset.rotated(rotation),
                          part->rotation() - car.chassis()->rotation() + rotation);
            part->setVelocity(velocity);
            part->setAngularVelocity(0);
        }
    }
};
