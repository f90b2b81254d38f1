#pragma once

#include <algorithm>

#include "game/race/physics/CbTypes.h"
#include "game/race/physics/RacePhysics.h"
#include "support/RaceWorldTest.h"

/// A test of things that stand on level ground, at y 0, ahead of the player.
class TrackTest : public RaceWorldTest {
protected:
    /// The record of a box that stands on the ground.
    static Value standing(std::string_view className, double x, Vec2 size,
                          Value::Object params = {}) {
        params.insert(params.begin(),
                      {{"x", x}, {"y", -size.y / 2}, {"width", size.x}, {"height", size.y}});
        return record(className, std::move(params));
    }

    void open(Value::Array records, int theme = 0) {
        world.open(flatLevel(std::move(records), {{"theme", theme}}));
    }

    void openWithBot(double botX, Value::Array records = {}, int theme = 0) {
        records.push_back(record("BotWP", {{"x", botX}, {"y", -50}}));
        world.open(flatLevel(std::move(records), {{"theme", theme}}), RaceWorld::readCar(1),
                   {RaceWorld::readCar(2)});
    }

    bool driveTo(double x) {
        return world.runUntil([&] { return world.car().x > x; }, 30);
    }

    /// The bodies in the world that `accept` agrees to, from left to right.
    template <class Accept>
    static std::vector<physics::BodyPtr> bodiesWhere(Accept accept) {
        std::vector<physics::BodyPtr> found;
        for (const auto& body : RacePhysics::currentSpace().bodies()) {
            if (accept(*body)) found.push_back(body);
        }
        std::ranges::sort(found, {}, [](const auto& body) { return body->position().x; });
        return found;
    }

    static std::vector<physics::BodyPtr> tagged(physics::Tags tag) {
        return bodiesWhere([&](const physics::Body& body) { return body.hasTag(tag); });
    }

    template <class T>
    int countShown() {
        return static_cast<int>(std::ranges::count_if(
            sim.shown(), [](DisplayObject* object) { return dynamic_cast<T*>(object); }));
    }
};
