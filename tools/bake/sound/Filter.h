#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioFormat.h"

namespace bake {

/// A two-pole state-variable filter, which stays stable while its frequency is swept.
class Filter {
public:
    static constexpr double FLAT_Q = 0.707;

    struct Bands {
        double low;
        double band;  ///< At its own frequency, as loud as the input.
        double high;
    };

    Bands step(double input, double frequency, double q = FLAT_Q) {
        if (frequency != tunedTo) {
            tunedTo = frequency;
            g = std::tan(std::numbers::pi * std::clamp(frequency / SAMPLE_RATE, 0.0, 0.45));
        }
        const double band = (bandState + g * (input - lowState)) / (1 + g * (g + 1 / q));
        const double low = lowState + g * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        return {low, band / q, input - band / q - low};
    }

private:
    double tunedTo = 0;
    double g = 0;
    double bandState = 0;
    double lowState = 0;
};

}  // namespace bake
