/*
 * Supplies the start picture and the text fonts from data embedded in the program.
 */
#include "game/assets/AssetsData.h"

#include "engine/app/Embedded.h"
#include "engine/display/TrueTypeFont.h"

namespace {

void registerFont(const std::string& name, const std::string& file, std::optional<Color> outline) {
    Font::add(name, std::make_shared<TrueTypeFont>(embeddedFile(file), file, outline));
}

}  // namespace

TexturePtr AssetsData::LoaderBMP() {
    // The picture is decoded inside the painter that the texture is given, not before.
    return Texture::fromPainter(
        [] { return Bitmap::decode(embeddedFile("start.png"), "start.png"); }, 1);
}

void AssetsData::registerFonts() {
    // Only the bold face gets an outline.
    registerFont(DEFAULT_TTF_FONT, "SourceSansPro-BoldIt.ttf", INK_COLOR);
    registerFont(DEFAULT_TTF_REGULAR_FONT, "SourceSansPro-Regular.ttf", std::nullopt);
}
