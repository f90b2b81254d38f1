#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/formats/Bytes.h"
#include "engine/formats/ContentError.h"

// Each fuzz target defines this, and libFuzzer calls it with each input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzzing {

/// A ContentError is the answer that damaged data should get; anything else that escapes, or a
/// crash, is a fault.
template <class Run>
void refusesCleanly(Run&& run) {
    try {
        run();
    } catch (const ContentError&) {
    }
}

/// Takes numbers and bytes off the front of the input.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : rest(data, size) {}

    std::uint8_t byte() {
        if (rest.empty()) return 0;
        const std::uint8_t first = rest.front();
        rest = rest.subspan(1);
        return first;
    }

    /// The rest of the input.
    ByteView bytes() const { return rest; }
    std::string_view text() const { return asText(rest); }
    bool empty() const { return rest.empty(); }

private:
    ByteView rest;
};

}  // namespace fuzzing
