/*
 * Paints gradients pixel by pixel, mapping each pixel to a position and blending the two stops
 * around it. The painter owns its copy of the stops, so the texture can be painted after the call
 * returns. At least one stop is needed.
 */
#include "engine/display/Gradient.h"

#include <algorithm>
#include <cmath>

namespace Gradient {

namespace {

constexpr double VERTICAL_SCALE = 2;  // pixels a unit

void mix(const std::vector<Stop>& stops, double position, std::uint8_t* pixel) {
    // Positions before the first stop or after the last take that stop's colour unblended. Of two
    // stops at one position the later wins, so the division is never by zero.
    const auto next = std::ranges::upper_bound(stops, position, {}, &Stop::position);
    const Stop& from = next == stops.begin() ? *next : next[-1];
    const Stop& to = next == stops.end() ? from : *next;
    const double t = &from == &to ? 0 : (position - from.position) / (to.position - from.position);
    const double alpha = std::lerp(from.alpha, to.alpha, t);
    for (int c = 0; c < 3; ++c) {
        const int shift = 16 - 8 * c;
        const double value = std::lerp(from.color >> shift & 0xFF, to.color >> shift & 0xFF, t);
        // Colours are premultiplied: a channel of 200 at alpha 0.5 is stored as 100.
        pixel[c] = static_cast<std::uint8_t>(std::lround(value * alpha));
    }
    pixel[3] = static_cast<std::uint8_t>(std::lround(255 * alpha));
}

// `position` maps a point of the unit square to a place among the stops.
TexturePtr paint(double width, double height, double scale, std::vector<Stop> stops,
                 double (*position)(Vec2)) {
    const auto pixels = [scale](double units) {
        // Two pixels at least, since positions divide by the size minus one.
        return std::max(2, int(std::ceil(units * scale)));
    };
    return Texture::fromPainter(
        [w = pixels(width), h = pixels(height), stops = std::move(stops), position] {
            Bitmap bitmap(w, h);
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    mix(stops, position({x / (w - 1.0), y / (h - 1.0)}), bitmap.at(x, y));
                }
            }
            return bitmap;
        },
        scale);
}

}  // namespace

TexturePtr vertical(double width, double height, std::vector<Stop> stops) {
    return paint(width, height, VERTICAL_SCALE, std::move(stops), [](Vec2 p) { return p.y; });
}

TexturePtr radial(double width, double height, std::vector<Stop> stops) {
    return paint(width, height, 1, std::move(stops), [](Vec2 p) {
        // Corners reach about 1.41, past the last stop, and so keep its colour.
        return 2 * (p - Vec2{0.5, 0.5}).length();
    });
}

}  // namespace Gradient
