#pragma once

#include <map>

#include "engine/display/Font.h"
#include "engine/render/Texture.h"

struct XmlElement;

/// A font whose letters are regions of a picture, with any outline drawn in.
class BitmapFont : public Font {
public:
    BitmapFont(const Texture& texture, const XmlElement& description, const std::string& fileName);

    double advance(char32_t code, char32_t next) override;
    double capHeight() const override { return caps; }
    void draw(Renderer& renderer, const DrawState& state, std::span<const Letter> letters,
              const Style& style) override;

private:
    struct Glyph {
        Texture picture;
        Rect area;  // ems from the pen
        double advance;
    };

    std::map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, double> kerning;
    double caps = 0.66;  // ems; measured on the H where the font has one
};
