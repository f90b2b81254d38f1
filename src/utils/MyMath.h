#pragma once

#include <cmath>

#include "engine/app/Random.h"
#include "engine/geometry/Vec2.h"

namespace MyMath {

/// Takes off or adds one turn at most.
inline double normalizeAngle(double angle) {
    if (angle > PI) return angle - 2 * PI;
    if (angle < -PI) return angle + 2 * PI;
    return angle;
}

/// Brings any angle into [-pi, pi].
inline double normalizeAngle2(double angle) {
    return normalizeAngle(std::fmod(angle, 2 * PI));
}

/// Spread evenly over a width of `variant` around `base`.
inline double rand(double base, double variant) {
    return base - variant / 2 + variant * Random::next();
}

/// The nearest whole number, halves upward.
inline double round(double value) {
    return std::floor(value + 0.5);
}

}  // namespace MyMath
