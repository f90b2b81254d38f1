#include "engine/app/Random.h"

#include <random>

namespace Random {

namespace {

std::mt19937_64 generator, cosmetic;

// The standard distributions differ between libraries; 53 bits are the same everywhere.
double uniform(std::mt19937_64& source) {
    return static_cast<double>(source() >> 11) * 0x1p-53;
}

}  // namespace

void seed(std::uint64_t seed) {
    generator.seed(seed);
    cosmetic.seed(~seed);
}

double next() {
    return uniform(generator);
}

double nextCosmetic() {
    return uniform(cosmetic);
}

}  // namespace Random
