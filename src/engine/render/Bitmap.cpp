#include "engine/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/formats/ContentError.h"

namespace {

constexpr int LARGEST_SIDE = 4096;

bool isPngOrJpeg(ByteView file) {
    return asText(file).starts_with("\x89PNG") || asText(file).starts_with("\xFF\xD8");
}

}  // namespace

Bitmap Bitmap::measure(ByteView file, const std::string& fileName) {
    Bitmap bitmap;
    int channels = 0;
    if (!isPngOrJpeg(file) || !stbi_info_from_memory(file.data(), static_cast<int>(file.size()),
                                                     &bitmap.width, &bitmap.height, &channels)) {
        throw ContentError(fileName, "is not a PNG or JPEG picture");
    }
    if (std::min(bitmap.width, bitmap.height) < 1 ||
        std::max(bitmap.width, bitmap.height) > LARGEST_SIDE) {
        throw ContentError(fileName, "has an impossible size");
    }
    return bitmap;
}

Bitmap Bitmap::decode(ByteView file, const std::string& fileName) {
    Bitmap bitmap = measure(file, fileName);
    int channels = 0;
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
        for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>((p[c] * alpha + 127) / 255);
    }
    return bitmap;
}

void Bitmap::savePng(const std::string& path) const {
    stbi_write_png_compression_level = 1;
    stbi_write_force_png_filter = 1;
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), 4 * width)) {
        throw std::runtime_error(path + ": cannot be written");
    }
}
