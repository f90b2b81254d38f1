#include "engine/app/Random.h"

#include <random>

namespace Random {

namespace {
std::mt19937_64 generator;
}

void seed(std::uint64_t seed) {
    generator.seed(seed);
}

double next() {
    // The standard distributions differ between libraries; 53 bits are the same everywhere.
    return static_cast<double>(generator() >> 11) * 0x1p-53;
}

}  // namespace Random
