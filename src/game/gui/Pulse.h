#pragma once

#include <cmath>

/// The scale of something that asks to be tapped: it swells from 1 and shrinks back, evenly.
struct Pulse {
    double advance(double seconds) {
        timer += speed * seconds;
        if (timer >= 2) timer = 0;
        return 1 + swell * (1 - std::abs(timer - 1));
    }

    double swell;
    double speed;      ///< Half cycles a second.
    double timer = 0;  ///< Half cycles.
};
