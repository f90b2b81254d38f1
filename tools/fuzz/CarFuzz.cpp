// Car files as the game reads them, then built as the player's car and a bot's, and driven.

#include "engine/formats/Json.h"
#include "fuzz/Fuzzing.h"
#include "fuzz/RaceFuzz.h"
#include "game/data/car/CarUpgrades.h"
#include "game/race/creator/ClassNames.h"

namespace {

Value record(std::string_view className, Value::Object params) {
    return Value::object({{"className", className}, {"params", std::move(params)}});
}

/// Level ground with the player at its start and a bot beside.
const LevelData& flatLevel() {
    // Built on the first call and kept, so later inputs share one level.
    static const LevelData level = [] {
        const Value ground = Value::array(
            {Value::object({{"x", -2000}, {"y", 0}}), Value::object({{"x", 20000}, {"y", 0}})});
        const Value layer = Value::array(
            {record(ClassNames::GROUND,
                    {{"vertices", ground}, {"physic", true}, {"shape", true}, {"line", true}}),
             record("PlayerWP", {{"x", 0}, {"y", -50}}),
             record("BotWP", {{"x", 200}, {"y", -50}})});
        const Value file =
            Value::object({{"settings", Value::object({{"gravityY", 1000}, {"prizes", "0"}})},
                           {"layers", Value::array({layer})}});
        // Written out as text and parsed again, so that the level comes from the same parser as a
        // level file.
        LevelData parsed = LevelData::parse(Json::write(file), "flat.vkx");
        parsed.id = 1;
        return parsed;
    }();
    return level;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RaceWorld& world = fuzzing::raceWorld();
    fuzzing::refusesCleanly([&] {
        CarParams car;
        car.setData(Json::parse(asText({data, size}), "cars/fuzzed"), "cars/fuzzed");
        // Called only to work out the gears from the fuzzed data; the result is dropped.
        car.gears();
        // A copy, so that the bot below drives the same car without the upgrades.
        CarParams upgraded = car;
        upgraded.applyUpgrades(CarUpgrades{3, 3, 3, 3});
        world.open(flatLevel(), upgraded, {car});
        fuzzing::drive(world, 90);
    });
    // `drive` closes the race itself, but a ContentError from `open` or earlier never gets that
    // far. The world outlives this input, so it is closed here on each path, even if that is for
    // the second time.
    world.close();
    return 0;
}
