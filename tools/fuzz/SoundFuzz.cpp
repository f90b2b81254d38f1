// Sounds as the asset loader and the mixer use them: decoded, then read from the start, from the
// middle and past the end.

#include <vector>

#include "engine/audio/Sound.h"
#include "fuzz/Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::refusesCleanly([&] {
        const auto sound = Sound::decode({data, size}, "fuzzed.mp3");
        std::vector<float> stereo(2 * 1024);
        for (const int start :
             {0, sound->frames() / 2, sound->frames() - 10, sound->frames() + 5}) {
            sound->extract(stereo, std::max(0, start));
        }
    });
    return 0;
}
