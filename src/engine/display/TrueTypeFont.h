#pragma once

#include <map>
#include <optional>
#include <tuple>

#include "engine/display/Font.h"
#include "engine/display/GlyphSheets.h"

/// An outline font, rasterised for the pixels that it covers on the screen.
class TrueTypeFont : public Font {
public:
    /// The bytes must outlive the font. With an `outline` colour, its texts are inked.
    TrueTypeFont(ByteView file, const std::string& fileName, std::optional<Color> outline);
    ~TrueTypeFont() override;

    double advance(char32_t code, char32_t next) override;
    double capHeight() const override { return caps; }
    void draw(Renderer& renderer, const DrawState& state, std::span<const Letter> letters,
              const Style& style) override;

private:
    struct Face;
    struct Glyph {
        GlyphSheets::Place place;
        Rect area;  // pixels from the pen
    };

    const Glyph& glyph(char32_t code, int quarterPixels, bool stroked);

    std::unique_ptr<Face> face;
    std::optional<Color> ink;
    double caps = 0;
    std::map<std::pair<char32_t, char32_t>, double> advances;
    std::map<std::tuple<char32_t, int, bool>, Glyph> glyphs;
    GlyphSheets sheets;
};
