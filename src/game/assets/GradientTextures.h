#pragma once

#include <array>
#include <span>

#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

/// The colour sets of framed tiles and panel backgrounds, and their textures.
class GradientTextures {
public:
    using FrameColors = std::array<Color, 4>;

    static constexpr FrameColors ORANGE{0xFFA146, 0xC96300, 0xE26300, 0xA13E00};
    static constexpr FrameColors GREEN{0xBBFF00, 0x7BD900, 0x67B600, 0x449F00};
    static constexpr FrameColors PINK{0xF531FF, 0xBB00FF, 0xA300B6, 0x63009F};
    static constexpr FrameColors BLUE{0x00F7FF, 0x00BBD9, 0x007EB6, 0x004B9F};
    static constexpr FrameColors GREY{0xAFAFAF, 0x8A8A8A, 0x6D6D6D, 0x4A4A4A};
    static constexpr std::array<double, 4> RATIOS_FRAME{0, 16, 239, 255};
    static constexpr std::array<double, 4> ALPHAS_FRAME{1, 1, 1, 1};

    static constexpr std::array<Color, 2> GREY_BG{0x2B3133, 0x3E494D};
    static constexpr std::array<double, 2> RATIOS_BG{0, 64};
    static constexpr std::array<double, 2> ALPHAS_BG{1, 1};

    /// 2 units wide, from the top down through stops at 0 to 255.
    static TexturePtr createTexture(std::span<const Color> colors, std::span<const double> ratios,
                                    std::span<const double> alphas, double height);

    /// The two usual ones: a bevelled frame, and the grey behind a panel's content.
    static TexturePtr frame(const FrameColors& colors, double height) {
        return createTexture(colors, RATIOS_FRAME, ALPHAS_FRAME, height);
    }
    static TexturePtr background(double height) {
        return createTexture(GREY_BG, RATIOS_BG, ALPHAS_BG, height);
    }
};
