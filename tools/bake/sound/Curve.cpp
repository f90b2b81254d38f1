/*
 * Turns the short texts of a recipe into numbers. A curve is read in two steps: samplePoints draws
 * the line through its points, one value a frame, and wobble then multiplies that line once for
 * each '~' or '?' part, from left to right. All the parsing cuts pieces off the front of a
 * string_view, so the views must not outlive the text. Numbers end up in parseProduct, which
 * throws for a piece that is not wholly a number.
 */
#include "bake/sound/Curve.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioFormat.h"

namespace bake {

namespace {

constexpr double MAX_SECONDS = 600;
constexpr std::string_view WOBBLES = "~?";

/// Takes the text before the first separator, and the separator, off the front.
std::string_view takeUntil(std::string_view& text, char separator) {
    // Without a separator find gives npos, so the head is the whole text and min keeps
    // remove_prefix within bounds.
    const std::string_view head = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), head.size() + 1));
    return head;
}

Wave samplePoints(std::string_view points, std::size_t frames) {
    double from = parseProduct(takeUntil(points, ','));
    Wave values;
    while (!points.empty()) {
        std::string_view point = takeUntil(points, ',');
        const std::size_t end = framesIn(parseSeconds(takeUntil(point, ':')));
        const double to = parseProduct(point);
        // Besides keeping the order, this keeps steps at 1 or more for the divisions below.
        if (end <= values.size()) throw std::invalid_argument("a curve's times must rise");

        // Pitch and loudness are heard by ratio, so the curve moves by ratio where it can.
        const double steps = end - values.size();
        // A ratio needs both ends above zero; otherwise the curve moves in equal steps. From 100
        // to 400, the halfway value is 200 by ratio.
        const bool byRatio = from > 0 && to > 0;
        const double factor = byRatio ? std::pow(to / from, 1 / steps) : 1;
        const double step = byRatio ? 0 : (to - from) / steps;
        for (double value = from; values.size() < end; value = value * factor + step) {
            values.push_back(value);
        }
        from = to;
    }
    // Holds the last value to the end, or cuts off points that lie beyond the last frame.
    values.resize(frames, from);
    return values;
}

void wobble(Wave& values, std::string_view text, Dice& dice) {
    const bool regular = text.front() == '~';
    text.remove_prefix(1);
    const double step = parseProduct(takeUntil(text, '/')) / SAMPLE_RATE;
    const double depth = parseProduct(text);
    double phase = 0;
    double from = 0;
    // A '~' draws from the dice too, though it ignores the number, so dropping the draw would
    // change the random sounds after it.
    double to = dice.swing();
    for (float& value : values) {
        const double swing = regular ? std::sin(2 * std::numbers::pi * phase)
                                     : std::lerp(from, to, phase * phase * (3 - 2 * phase));
        // A depth of .02 moves the value between 0.98 and 1.02 times itself.
        value *= 1 + depth * swing;
        if ((phase += step) >= 1) {
            phase -= 1;
            from = to;
            to = dice.swing();
        }
    }
}

}  // namespace

double parseProduct(std::string_view text) {
    const std::string_view first = takeUntil(text, '*');
    const char* const end = first.data() + first.size();
    double value = 0;
    const auto [stop, error] = std::from_chars(first.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        throw std::invalid_argument("'" + std::string(first) + "' is not a number");
    }
    // Recursion multiplies the remaining factors: "220*1.5" gives 220 * 1.5 = 330.
    return text.empty() ? value : value * parseProduct(text);
}

double parseSeconds(std::string_view text) {
    const double seconds = parseProduct(text);
    if (seconds < 0 || seconds > MAX_SECONDS) {
        throw std::invalid_argument("'" + std::string(text) + "' is not a time");
    }
    return seconds;
}

Wave sampleCurve(std::string_view text, std::size_t frames, Dice& dice) {
    std::size_t at = text.find_first_of(WOBBLES);
    Wave values = samplePoints(text.substr(0, at), frames);
    while (at != text.npos) {
        const std::size_t next = text.find_first_of(WOBBLES, at + 1);
        // When there is no further wobble, next is npos and substr stops at the end of the text.
        wobble(values, text.substr(at, next - at), dice);
        at = next;
    }
    return values;
}

}  // namespace bake
