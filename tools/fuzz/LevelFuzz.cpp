// Level files as the game opens them: parsed, built into the race world, and raced for a moment.

#include "fuzz/Fuzzing.h"
#include "fuzz/RaceFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RaceWorld& world = fuzzing::raceWorld();
    fuzzing::refusesCleanly([&] {
        LevelData level = LevelData::parse(asText({data, size}), "fuzzed.vkx");
        level.id = 1;
        const std::size_t bots = level.all<BotStartRecord>().size();
        const CarParams car = RaceWorld::readCar(1);
        world.open(std::move(level), car,
                   std::vector<CarParams>(std::min<std::size_t>(bots, 3), car));
        fuzzing::drive(world, 60);
    });
    world.close();
    return 0;
}
