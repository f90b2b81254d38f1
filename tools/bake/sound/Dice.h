#pragma once

#include <cstdint>
#include <string_view>

namespace bake {

/// Random numbers that depend only on a text, and are the same on every machine.
class Dice {
public:
    explicit Dice(std::string_view seed) {
        for (const unsigned char letter : seed) state = state * 131 + letter;
    }

    /// From 0 to 1.
    double unit() {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return (state >> 32) / 4294967296.0;
    }

    /// From -1 to 1.
    double swing() { return 2 * unit() - 1; }

private:
    std::uint64_t state = 0;
};

}  // namespace bake
