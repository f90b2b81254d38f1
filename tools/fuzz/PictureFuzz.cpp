// Pictures as the asset loader reads them: measured for the size, then decoded.

// The decoder is built here too, so that the fuzzer sees its coverage; the game calls this copy.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "engine/render/Bitmap.h"
#include "fuzz/Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::refusesCleanly([&] { Bitmap::measure({data, size}, "fuzzed.png"); });
    fuzzing::refusesCleanly([&] { Bitmap::decode({data, size}, "fuzzed.png"); });
    return 0;
}
