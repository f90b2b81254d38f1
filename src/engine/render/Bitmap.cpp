/*
 * Turns the bytes of a PNG or JPEG file into premultiplied RGBA pixels, and writes such pixels out
 * as a PNG. Measuring does the checks on the kind of file, its Huffman tables and its size, and
 * decoding runs it first, so a picture refused there is never unpacked. Refused content throws a
 * ContentError with the file's name, and a failed write throws a runtime_error.
 */
#include "engine/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/formats/ContentError.h"

namespace {

constexpr int LARGEST_SIDE = 4096;

// stb_image can read other formats too, so the first bytes are compared here to keep those out.
bool isPngOrJpeg(ByteView file) {
    return asText(file).starts_with("\x89PNG") || asText(file).starts_with("\xFF\xD8");
}

/// Whether no Huffman table of a JPEG holds more than the 256 codes that there can be. The
/// decoder trusts the counts, and writes past its tables. Coded data cannot hold the marker, so
/// every place where it appears is checked, wherever the decoder may take up the file again.
bool huffmanTablesFit(ByteView file) {
    constexpr std::uint8_t MARKER = 0xFF, TABLES = 0xC4;
    constexpr std::size_t MOST_CODES = 256, LENGTHS = 16;
    // Past the end of the file this gives 0, so a cut-off table can be counted without reading
    // beyond the data.
    const auto byteAt = [&](std::size_t place) -> std::size_t {
        return place < file.size() ? file[place] : 0;
    };
    for (std::size_t at = 0; at + 1 < file.size(); ++at) {
        if (file[at] != MARKER || file[at + 1] != TABLES) continue;
        // The length is big-endian and counts its own two bytes. With 00 1F it is 31, so the
        // segment ends at + 33: room for one table of 1 + 16 + 12 bytes from at + 4.
        const std::size_t end = at + 2 + (byteAt(at + 2) << 8 | byteAt(at + 3));
        for (std::size_t table = at + 4; table < end && table < file.size();) {
            std::size_t codes = 0;
            for (std::size_t i = 1; i <= LENGTHS; ++i) codes += byteAt(table + i);
            if (codes > MOST_CODES) return false;
            table += 1 + LENGTHS + codes;
        }
    }
    return true;
}

}  // namespace

Bitmap Bitmap::measure(ByteView file, const std::string& fileName) {
    if (asText(file).starts_with("\xFF\xD8") && !huffmanTablesFit(file)) {
        throw ContentError(fileName, "is a damaged picture");
    }
    Bitmap bitmap;
    int channels = 0;
    if (!isPngOrJpeg(file) || !stbi_info_from_memory(file.data(), static_cast<int>(file.size()),
                                                     &bitmap.width, &bitmap.height, &channels)) {
        throw ContentError(fileName, "is not a PNG or JPEG picture");
    }
    // With both sides from 1 to 4096, the decoded pixels take at most 4 * 4096 * 4096 bytes, which
    // is 64 MiB.
    if (std::min(bitmap.width, bitmap.height) < 1 ||
        std::max(bitmap.width, bitmap.height) > LARGEST_SIDE) {
        throw ContentError(fileName, "has an impossible size");
    }
    return bitmap;
}

Bitmap Bitmap::decode(ByteView file, const std::string& fileName) {
    Bitmap bitmap = measure(file, fileName);
    int channels = 0;
    // The 4 asks for RGBA whatever the file holds, which the copy below counts on. The pointer
    // frees the pixels even if that copy throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &bitmap.width,
                              &bitmap.height, &channels, 4),
        stbi_image_free);
    if (!decoded) throw ContentError(fileName, "is a damaged picture");

    bitmap.pixels.assign(decoded.get(),
                         decoded.get() + std::size_t{4} * bitmap.width * bitmap.height);
    for (auto p = bitmap.pixels.begin(); p != bitmap.pixels.end(); p += 4) {
        const unsigned alpha = p[3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: 101 at alpha 128 gives 13055 / 255 = 51, where plain
        // division would give 50.
        for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>((p[c] * alpha + 127) / 255);
    }
    return bitmap;
}

void Bitmap::savePng(const std::string& path) const {
    // These are globals of stb_image_write, so they hold for later writes too. A low level and one
    // fixed filter make writing faster and files larger.
    stbi_write_png_compression_level = 1;
    stbi_write_force_png_filter = 1;
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), 4 * width)) {
        throw std::runtime_error(path + ": cannot be written");
    }
}
