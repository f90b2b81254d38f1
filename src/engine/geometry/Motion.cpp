/*
 * Samples evenly spread keyframes at a moment of a loop and combines the sampled channels into one
 * transform.
 */
#include "engine/geometry/Motion.h"

std::optional<Motion::Ease> Motion::easeNamed(std::string_view name) {
    const auto found = std::find(EASE_NAMES.begin(), EASE_NAMES.end(), name);
    if (found == EASE_NAMES.end()) return {};
    // The position in EASE_NAMES becomes the enum value, so both lists must keep the same order.
    return static_cast<Ease>(found - EASE_NAMES.begin());
}

bool Motion::still() const {
    return std::all_of(keys.begin(), keys.end(), [](const auto& list) { return list.empty(); });
}

double Motion::tween(const std::vector<double>& values, double time, double rest) const {
    if (values.empty()) return rest;
    const double run = time * cycles + phase;
    const double share = run - std::floor(run);
    // A loop that ends on a whole cycle would wrap to the first key; this keeps it on the last.
    if (values.size() == 1 || (time >= 1 && share == 0)) return values.back();

    // Three keys 0, 10, 30 at share 0.75: LINEAR has 2 spans, position 1.5, and gives 20; STEP has
    // 3, position 2.25, and gives 30.
    const std::size_t spans = ease == STEP ? values.size() : values.size() - 1;
    const double position = share * static_cast<double>(spans);
    // A tiny negative run can round share up to 1, which would otherwise index past the last span.
    const std::size_t key = std::min(static_cast<std::size_t>(position), spans - 1);
    if (ease == STEP) return values[key];

    double part = position - static_cast<double>(key);
    if (ease == SMOOTH) part = (1 - std::cos(part * PI)) / 2;
    if (ease == OUT) part = part * (2 - part);
    return std::lerp(values[key], values[key + 1], part);
}

Matrix Motion::matrixAt(double time) const {
    return Matrix::translation(tween(keys[X], time, 0), tween(keys[Y], time, 0)) *
           Matrix::rotation(toRadians(tween(keys[TURN], time, 0))) *
           Matrix::scaling(tween(keys[SCALE_X], time, 1), tween(keys[SCALE_Y], time, 1));
}
