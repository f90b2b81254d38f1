#pragma once

#include <array>

/// A linear change of colours: each row gives red, green or blue from (red, green, blue, 1).
struct ColorMatrixFilter {
    std::array<std::array<float, 4>, 3> rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};

    /// From -1 (grey) over 0 (unchanged) upwards.
    static ColorMatrixFilter saturation(float change);

    /// The filter that applies `inner` first and then this one.
    ColorMatrixFilter operator*(const ColorMatrixFilter& inner) const;
    bool operator==(const ColorMatrixFilter&) const = default;
};
