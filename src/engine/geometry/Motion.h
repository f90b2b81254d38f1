#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/geometry/Matrix.h"

/// How something moves over one loop, as evenly spread keyframes. The baker poses the frames of a
/// flipbook with it, and an armature its bones.
struct Motion {
    enum Channel { X, Y, TURN, SCALE_X, SCALE_Y, ALPHA, CHANNEL_COUNT };
    /// With STEP nothing is tweened: each key holds for an equal share of the loop.
    enum Ease { LINEAR, SMOOTH, OUT, STEP };

    static constexpr std::array<const char*, CHANNEL_COUNT> CHANNEL_NAMES{
        "x", "y", "turn", "scaleX", "scaleY", "alpha"};
    static constexpr std::array<const char*, 4> EASE_NAMES{"linear", "smooth", "out", "step"};
    static std::optional<Ease> easeNamed(std::string_view name);

    std::array<std::vector<double>, CHANNEL_COUNT> keys;  ///< Turns are in degrees.
    Ease ease = LINEAR;
    double phase = 0;   ///< The share of a cycle that has passed when the loop starts.
    double cycles = 1;  ///< How often the keys run in one loop.

    bool still() const;

    /// `time` runs from 0 to 1 over the loop. Without keys the value is `rest`.
    double tween(const std::vector<double>& values, double time, double rest) const;
    /// Scales, then turns, then moves.
    Matrix matrixAt(double time) const;
    double alphaAt(double time) const { return tween(keys[ALPHA], time, 1); }

    bool operator==(const Motion&) const = default;
};
