#pragma once

#include <cstdint>
#include <vector>

#include "engine/formats/Bytes.h"

namespace bake {

/// A rectangle of whole pixels.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels as cairo keeps them: 0xAARRGGBB, premultiplied, row after row.
struct Pixmap {
    Pixmap() = default;
    Pixmap(int width, int height)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    std::uint32_t& at(int x, int y) { return pixels[y * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[y * width + x]; }

    /// Around all that is not transparent, rounded out to multiples of `grid`; empty if nothing is.
    Area ink(int grid) const;
    Pixmap cropped(const Area& area) const;
    /// Each pixel is the mean of four. The sizes must be even.
    Pixmap halved() const;
    /// Copies a picture in, and repeats its edge pixels `border` times around it.
    void paste(const Pixmap& picture, int left, int top, int border = 0);

    /// With straight alpha.
    Bytes png() const;
    Bytes jpeg() const;

    bool operator==(const Pixmap&) const = default;

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

}  // namespace bake
