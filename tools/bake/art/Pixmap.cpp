/*
 * Does the pixel work of the baker on premultiplied 32-bit pixels: finding ink, cropping, halving,
 * pasting and encoding. Halving and pasting work directly on the premultiplied values, and both
 * encoders first convert to straight RGBA bytes. The coordinates are not checked against the size,
 * so callers must stay inside the picture.
 */
#include "bake/art/Pixmap.h"

#include <png.h>
#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>

namespace bake {

namespace {

constexpr int CHANNELS = 4;
constexpr int JPEG_QUALITY = 92;

// Undoes the premultiplication with rounding: a value of 64 under alpha 128 becomes (64 * 255 +
// 64) / 128 = 128.
Bytes straightRgba(const Pixmap& picture) {
    Bytes bytes(picture.pixels.size() * CHANNELS);
    std::uint8_t* out = bytes.data();
    for (const std::uint32_t pixel : picture.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        // Shifts take red, green and blue in that order, so the bytes come out as RGBA whatever
        // the byte order of the machine.
        for (const int shift : {16, 8, 0}) {
            std::uint32_t value = pixel >> shift & 0xFF;
            // Alpha 0 is left out to avoid dividing by zero, and alpha 255 would change nothing.
            if (alpha != 0 && alpha != 0xFF) value = (value * 0xFF + alpha / 2) / alpha;
            *out++ = static_cast<std::uint8_t>(std::min(value, 0xFFu));
        }
        *out++ = static_cast<std::uint8_t>(alpha);
    }
    return bytes;
}

}  // namespace

Area Pixmap::ink(int grid) const {
    // The edges start inside out, so the first inked pixel sets all four; right is still -1 if
    // there was none.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {};
    left -= left % grid;
    top -= top % grid;
    // The far edges are exclusive and rounded up. With grid 2 and ink in columns 3 to 6, left
    // becomes 2 and the width 8 - 2 = 6. The area stays within the picture if the picture's size
    // is a multiple of grid.
    return {left, top, (right / grid + 1) * grid - left, (bottom / grid + 1) * grid - top};
}

Pixmap Pixmap::cropped(const Area& area) const {
    Pixmap part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        std::copy_n(&pixels[(area.y + y) * width + area.x], area.width, &part.at(0, y));
    }
    return part;
}

Pixmap Pixmap::halved() const {
    // Two channels are summed at once in one word, each with 8 spare bits above it. Four values
    // and the rounding reach at most 4 * 255 + 2 = 1022, so no sum runs into its neighbour.
    constexpr std::uint32_t EVERY_OTHER = 0x00FF00FF, ROUNDING = 0x00020002;
    Pixmap half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            std::uint32_t redBlue = ROUNDING, alphaGreen = ROUNDING;
            for (const std::uint32_t pixel : {at(2 * x, 2 * y), at(2 * x + 1, 2 * y),
                                              at(2 * x, 2 * y + 1), at(2 * x + 1, 2 * y + 1)}) {
                redBlue += pixel & EVERY_OTHER;
                alphaGreen += pixel >> 8 & EVERY_OTHER;
            }
            // The mask also removes the two low bits of the upper sum, which the shift pushes
            // towards the lower one. Values 1, 2, 2, 2 give (7 + 2) >> 2 = 2.
            half.at(x, y) = (redBlue >> 2 & EVERY_OTHER) | (alphaGreen >> 2 & EVERY_OTHER) << 8;
        }
    }
    return half;
}

// The target needs room for the border on all four sides. Clamping makes column -1 a copy of
// column 0, and likewise at the other edges.
void Pixmap::paste(const Pixmap& picture, int left, int top, int border) {
    for (int y = -border; y < picture.height + border; ++y) {
        for (int x = -border; x < picture.width + border; ++x) {
            at(left + x, top + y) = picture.at(std::clamp(x, 0, picture.width - 1),
                                               std::clamp(y, 0, picture.height - 1));
        }
    }
}

Bytes Pixmap::png() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // This is an upper bound for the buffer; the write replaces size with the true length, to
    // which the result is cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes file(size);
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, straightRgba(*this).data(), 0,
                                   nullptr)) {
        throw std::runtime_error(image.message);
    }
    return {file.data(), file.data() + size};
}

Bytes Pixmap::jpeg() const {
    Bytes file;
    // The encoder hands over the file in pieces, so each call must append.
    const auto append = [](void* to, void* data, int size) {
        std::copy_n(static_cast<std::uint8_t*>(data), size,
                    std::back_inserter(*static_cast<Bytes*>(to)));
    };
    // JPEG has no alpha channel, so the fourth byte of each pixel is ignored.
    stbi_write_jpg_to_func(append, &file, width, height, CHANNELS, straightRgba(*this).data(),
                           JPEG_QUALITY);
    return file;
}

}  // namespace bake
