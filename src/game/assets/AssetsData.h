#pragma once

#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

/// The fonts and colours of the GUI, and the art that is built into the program.
class AssetsData {
public:
    static inline const std::string DEFAULT_FONT_NAME = "default_font";
    static constexpr double DEFAULT_FONT_SIZE = 22;
    static constexpr double SMALL_BLACK_SIZE = 12;
    static inline const std::string DEFAULT_TTF_FONT = "Source Sans Pro BoltIt";
    static inline const std::string DEFAULT_TTF_REGULAR_FONT = "Source Sans Pro";

    static constexpr Color ITEM_BG_COLOR = 0x546F74;
    static constexpr double ITEM_BG_ALPHA = 0.6;
    static constexpr Color FONT_GREEN_COLOR = 0x76E502;
    static constexpr Color FONT_LC_COLOR = 0xBBFF00;
    static constexpr Color INK_COLOR = 0x2A1524;

    /// The start picture.
    static TexturePtr LoaderBMP();

    /// Makes the two embedded faces known to text fields.
    static void registerFonts();
};
