// AMF 3 records, and what the game reads from them.

#include <cstdlib>

#include "engine/formats/Amf3.h"
#include "fuzz/Fuzzing.h"
#include "game/data/car/CarsData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::refusesCleanly([&] {
        const Value value = Amf3::read({data, size}, "fuzzed.data");
        // What is written reads back the same, but for what the format cannot hold.
        const Bytes written = Amf3::write(value);
        if (!(Amf3::write(Amf3::read(written, "written")) == written)) std::abort();

        fuzzing::refusesCleanly([&] { CarsData::readGeometry(value, "fuzzed.data"); });
        fuzzing::refusesCleanly([&] { CarsData::readPivots(value, "fuzzed.data"); });
    });
    return 0;
}
