/*
 * A Letterbox fits the game's shape into a window and converts what the guide saw to where and how
 * the window shows it. The constructor settles the scale and the picture's place, and everything
 * else is worked out from these two. Points are scaled and moved, while pictures are drawn anew by
 * averaging several samples for each pixel. The strips for the bars and for the picture's edges
 * are rounded in opposite directions, so that neither takes in a pixel that both share.
 */
#include "desktop/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace {

// Points that each pixel of the smaller picture averages over its share of the larger one, as a
// scaled drawing's filtering does.
constexpr int SAMPLES = 3;

// The colour of a picture at a point between its pixels' centres, from the four around it.
void sample(const Bitmap& picture, double x, double y, double out[3]) {
    // The centre of pixel 2 is at 2.5, so half a pixel is taken off: 2.5 gives pixel 2 alone, and
    // 3.0 gives equal parts of 2 and 3. Points beyond the border take the colour of the edge.
    x = std::clamp(x - 0.5, 0.0, picture.width - 1.0);
    y = std::clamp(y - 0.5, 0.0, picture.height - 1.0);
    const int left = int(x);
    const int top = int(y);
    const int right = std::min(left + 1, picture.width - 1);
    const int bottom = std::min(top + 1, picture.height - 1);
    const double across = x - left;
    const double down = y - top;
    for (int channel = 0; channel < 3; ++channel) {
        const auto at = [&](int px, int py) { return double(picture.at(px, py)[channel]); };
        out[channel] = (at(left, top) * (1 - across) + at(right, top) * across) * (1 - down) +
                       (at(left, bottom) * (1 - across) + at(right, bottom) * across) * down;
    }
}

}  // namespace

Letterbox::Letterbox(Vec2 game, const Rect& window) : window(window) {
    // The tighter side decides. A game of 1920 by 1080 in a window of 1920 by 1000 gets the scale
    // 0.926, is about 1778 wide, and leaves about 71 on the left and on the right.
    scale = std::min(window.width / game.x, window.height / game.y);
    const Vec2 size = game * scale;
    picture = {window.x + (window.width - size.x) / 2, window.y + (window.height - size.y) / 2,
               size.x, size.y};
}

Vec2 Letterbox::place(Vec2 point) const {
    return Vec2{picture.x, picture.y} + point * scale;
}

ScreenPicture Letterbox::place(const ScreenPicture& seen) const {
    const Vec2 corner = place(Vec2{seen.region.x, seen.region.y});
    const Rect region{corner.x, corner.y, seen.region.width * scale, seen.region.height * scale};
    // The new picture keeps the guide's size, so its pixels stand at the same places as those of a
    // screenshot. Only the region is drawn, and only there does a comparison mean anything.
    ScreenPicture shown{Bitmap(seen.picture.width, seen.picture.height), region};
    // Rounded outwards, so that pixels which the region covers only in part are drawn too.
    const int left = std::max(0, int(std::floor(region.x)));
    const int top = std::max(0, int(std::floor(region.y)));
    const int right = std::min(shown.picture.width, int(std::ceil(region.right())));
    const int bottom = std::min(shown.picture.height, int(std::ceil(region.bottom())));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            double sum[3] = {};
            for (int i = 0; i < SAMPLES * SAMPLES; ++i) {
                // The samples lie at 1/6, 1/2 and 5/6 of the pixel, in each direction.
                const double screenX = x + (i % SAMPLES + 0.5) / SAMPLES;
                const double screenY = y + (i / SAMPLES + 0.5) / SAMPLES;
                double colour[3];
                // The way back from the screen to the guide's picture: the offset is taken off
                // first, and then the scale.
                sample(seen.picture, (screenX - picture.x) / scale, (screenY - picture.y) / scale,
                       colour);
                for (int channel = 0; channel < 3; ++channel) sum[channel] += colour[channel];
            }
            std::uint8_t* out = shown.picture.at(x, y);
            for (int channel = 0; channel < 3; ++channel) {
                out[channel] =
                    static_cast<std::uint8_t>(std::lround(sum[channel] / (SAMPLES * SAMPLES)));
            }
            out[3] = 0xFF;
        }
    }
    return shown;
}

std::vector<Rect> Letterbox::bars() const {
    // Whole pixels only: the picture's edge pixel covers a share of a pixel beside it.
    const double left = std::floor(picture.x);
    const double top = std::floor(picture.y);
    const double right = std::ceil(picture.right());
    const double bottom = std::ceil(picture.bottom());
    // Left, right, top and bottom, each along the whole side of the window. The picture fills the
    // window in at least one direction, so the strips there have no depth and are dropped.
    std::vector<Rect> strips{Rect::fromEdges(window.x, window.y, left, window.bottom()),
                             Rect::fromEdges(right, window.y, window.right(), window.bottom()),
                             Rect::fromEdges(window.x, window.y, window.right(), top),
                             Rect::fromEdges(window.x, bottom, window.right(), window.bottom())};
    std::erase_if(strips, [](const Rect& strip) { return strip.empty(); });
    return strips;
}

std::vector<Rect> Letterbox::edges(double depth) const {
    // Rounded inwards, so that the strips hold only pixels that lie wholly in the picture.
    // Neighbouring strips overlap in the corners.
    const Rect inner = Rect::fromEdges(std::ceil(picture.x), std::ceil(picture.y),
                                       std::floor(picture.right()), std::floor(picture.bottom()));
    return {Rect{inner.x, inner.y, depth, inner.height},
            Rect{inner.right() - depth, inner.y, depth, inner.height},
            Rect{inner.x, inner.y, inner.width, depth},
            Rect{inner.x, inner.bottom() - depth, inner.width, depth}};
}
