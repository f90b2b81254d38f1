#pragma once

#include <memory>

#include "playtest/RaceWorld.h"

namespace fuzzing {

/// The engine on the headless backend, with the baked application folder beside the fuzzer, and
/// a race world on it; made once, since the engine runs once a process.
inline RaceWorld& raceWorld() {
    static Simulator sim;
    static RaceWorld world(sim);
    return world;
}

/// Steps a built race for a few seconds, then closes it.
inline void drive(RaceWorld& world, int frames) {
    struct Closer {
        RaceWorld& world;
        ~Closer() { world.close(); }
    } closer{world};
    world.step(frames);
}

}  // namespace fuzzing
