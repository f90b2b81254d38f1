#pragma once

#include "engine/formats/Value.h"
#include "playtest/RaceWorld.h"
#include "support/EngineTest.h"

/// A test with a race world that it fills from a level's source or from records.
class RaceWorldTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    /// A source in the language of docs/levels.md, with the game's theme files.
    static LevelData bakeSource(std::string_view source);

    /// Opens a source with the bots that it names.
    void openSource(std::string_view source, const CarParams& player = RaceWorld::readCar(1));

    /// One record of a level file; `vertices` makes the param of that name.
    static Value record(std::string_view className, Value::Object params);
    static Value vertices(const std::vector<Vec2>& points);

    /// Level ground at y 0 from x -2000 to 20000, the player at x 0, and then the records.
    static LevelData flatLevel(Value::Array records = {}, Value::Object settings = {});
    static LevelData levelOf(Value::Array layers, Value::Object settings = {});

    RaceWorld world{sim};
};
