#pragma once

#include <cstdint>

/// The game's only source of chance, so that a seed fixes a whole run.
namespace Random {

void seed(std::uint64_t seed);

/// Uniform in [0, 1).
double next();

/// Like `next`, from a sequence of its own. What only looks random and runs on real time draws
/// here, so that the pace of the frames cannot change the outcome of a race.
double nextCosmetic();

/// Uniform among 0 to count - 1.
inline int below(int count) {
    return static_cast<int>(next() * count);
}

inline double between(double low, double high) {
    return low + (high - low) * next();
}

}  // namespace Random
