/*
 * Builds the levels that race tests run on, either from level source through the real baker or
 * from records put together by hand. Both ways end in parse(), which writes the level as JSON and
 * reads it back, so tests take the path of a level file. openSource() also takes the bots from the
 * bake, and flatLevel() adds ground and a player and leaves the rest to levelOf().
 */
#include "support/RaceWorldTest.h"

#include "bake/levels/LevelBaker.h"
#include "engine/formats/Json.h"
#include "game/race/creator/ClassNames.h"

namespace {

bake::BakedLevel bakeText(std::string_view source) {
    return bake::bakeLevel(source, "test.level", CONTENT_DIR "/levels/themes");
}

LevelData parse(const Value& file) {
    return LevelData::parse(Json::write(file), "test.vkx");
}

}  // namespace

LevelData RaceWorldTest::bakeSource(std::string_view source) {
    return parse(bakeText(source).level);
}

void RaceWorldTest::openSource(std::string_view source, const CarParams& player) {
    const bake::BakedLevel baked = bakeText(source);
    std::vector<CarParams> bots;
    // An entry may list several cars; the first is taken, so a test gets the same bots in each
    // run. The car's data passes through bakeBot() with the entry before it becomes the bot's
    // params.
    for (const bake::BotEntry& entry : baked.bots) {
        const Value car = RaceWorld::readCar(entry.ids.front()).getData();
        bots.emplace_back().setData(bake::bakeBot(car, entry));
    }
    world.open(parse(baked.level), player, std::move(bots));
}

Value RaceWorldTest::record(std::string_view className, Value::Object params) {
    return Value::object({{"className", className}, {"params", std::move(params)}});
}

Value RaceWorldTest::vertices(const std::vector<Vec2>& points) {
    Value list = Value::array();
    for (const Vec2 point : points) list.push(Value::object({{"x", point.x}, {"y", point.y}}));
    return list;
}

LevelData RaceWorldTest::flatLevel(Value::Array records, Value::Object settings) {
    const Value ground =
        record(ClassNames::GROUND, {{"vertices", vertices({{-2000, 0}, {20000, 0}})},
                                    {"physic", true},
                                    {"shape", true},
                                    {"line", true}});
    // Y grows downwards, so -50 is above the ground.
    const Value player = record("PlayerWP", {{"x", 0}, {"y", -50}});
    // The ground and the player form the first layer and the test's records the second, so these
    // come later in the file.
    return levelOf({Value::array({ground, player}), std::move(records)}, std::move(settings));
}

LevelData RaceWorldTest::levelOf(Value::Array layers, Value::Object settings) {
    // With these supplied, a test names just the settings that matter to it.
    settings.insert(settings.begin(), {{"gravityY", 1000}, {"prizes", "0"}});
    return parse(Value::object({{"settings", std::move(settings)}, {"layers", std::move(layers)}}));
}
