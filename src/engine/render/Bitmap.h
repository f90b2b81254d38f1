#pragma once

#include <cstdint>
#include <string>

#include "engine/formats/Bytes.h"

/// A colour as 0xRRGGBB.
using Color = std::uint32_t;

/// Pixels in memory: rows from the top, four bytes a pixel, RGBA with premultiplied alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    Bytes pixels;

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(std::size_t{4} * w * h) {}

    /// Reads a PNG or JPEG file. `measure` gives the size alone, and no pixels.
    static Bitmap decode(ByteView file, const std::string& fileName);
    static Bitmap measure(ByteView file, const std::string& fileName);

    void savePng(const std::string& path) const;

    std::uint8_t* at(int x, int y) { return &pixels[4 * (std::size_t{1} * y * width + x)]; }
    const std::uint8_t* at(int x, int y) const {
        return &pixels[4 * (std::size_t{1} * y * width + x)];
    }
    Color colorAt(int x, int y) const { return at(x, y)[0] << 16 | at(x, y)[1] << 8 | at(x, y)[2]; }
};
