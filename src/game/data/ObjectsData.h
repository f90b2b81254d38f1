#pragma once

#include <array>

/// What the things on the track are worth.
struct ObjectsData {
    static constexpr double COIN_R = 15;

    /// Bucks by the kind of coin; tuned at start.
    static inline std::array<int, 5> COIN_VALUES{1, 10, 100, 1000, 10000};
};
