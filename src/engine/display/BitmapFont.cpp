/*
 * Builds a font from a texture page and its XML description, then measures and draws letters with
 * it. The constructor turns the file's pixels into ems, measured from the baseline, so that one
 * set of glyphs serves each size. advance() gives the step from one letter to the next, and draw()
 * scales each glyph by the style's size at its pen position.
 */
#include "engine/display/BitmapFont.h"

#include "engine/formats/ContentError.h"
#include "engine/formats/Xml.h"
#include "engine/render/Renderer.h"

BitmapFont::BitmapFont(const Texture& texture, const XmlElement& description,
                       const std::string& fileName) {
    const auto section = [&](const char* name) -> const XmlElement& {
        if (const XmlElement* found = description.child(name)) return *found;
        throw ContentError(fileName, std::string("has no <") + name + ">");
    };
    // A missing number stops the load with an error that names the file, the element and the
    // attribute.
    const auto pixels = [&](const XmlElement& element, const char* name) {
        if (const auto value = element.integer(name)) return double(*value);
        throw ContentError(fileName, "<" + element.name + "> has no number " + name);
    };
    const auto code = [&](const XmlElement& element, const char* name) {
        return static_cast<char32_t>(static_cast<int>(pixels(element, name)));
    };
    const double em = pixels(section("info"), "size");
    const double base = pixels(section("common"), "base");
    // Everything below is divided by this size, so it must be above zero.
    if (em <= 0) throw ContentError(fileName, "has no size");

    // The picture's region goes from pixels to the texture's units: at a scale of 2, x = 64
    // becomes 32.
    const Matrix toUnits = Matrix::scaling(1 / texture.scale(), 1 / texture.scale());
    for (const XmlElement* c : section("chars").childrenNamed("char")) {
        const Rect region{pixels(*c, "x"), pixels(*c, "y"), pixels(*c, "width"),
                          pixels(*c, "height")};
        // The y axis points down with the baseline at 0, so what lies above it is negative: a
        // yoffset of 10, a base of 30 and a size of 40 give -0.5.
        const Rect area{pixels(*c, "xoffset") / em, (pixels(*c, "yoffset") - base) / em,
                        region.width / em, region.height / em};
        glyphs.emplace(code(*c, "id"),
                       Glyph{{texture, toUnits.apply(region)}, area, pixels(*c, "xadvance") / em});
    }
    if (const XmlElement* pairs = description.child("kernings")) {
        for (const XmlElement* pair : pairs->childrenNamed("kerning")) {
            kerning[{code(*pair, "first"), code(*pair, "second")}] = pixels(*pair, "amount") / em;
        }
    }
    // An outline adds as much below the baseline as above the capitals.
    if (const auto h = glyphs.find('H'); h != glyphs.end()) caps = -2 * h->second.area.center().y;
}

// In ems, with the pair's kerning added: 0.6 and -0.05 give 0.55. A character that the font lacks
// takes no room.
double BitmapFont::advance(char32_t code, char32_t next) {
    const auto glyph = glyphs.find(code);
    if (glyph == glyphs.end()) return 0;
    const auto pair = kerning.find({code, next});
    return glyph->second.advance + (pair == kerning.end() ? 0 : pair->second);
}

void BitmapFont::draw(Renderer& renderer, const DrawState& state, std::span<const Letter> letters,
                      const Style& style) {
    for (const auto& [code, pen] : letters) {
        const auto found = glyphs.find(code);
        // Skips unknown characters and those with nothing to draw, such as a space.
        if (found == glyphs.end() || found->second.area.empty()) continue;
        const Glyph& glyph = found->second;
        // Scales, then moves to the pen: with size 20 and a pen at y = 100, a glyph's top at -0.5
        // lands at 90.
        const Matrix place{style.size, 0, 0, style.size, pen.x, pen.y};
        renderer.drawQuad(&glyph.picture.page(), place.apply(glyph.area), glyph.picture.uv(), state,
                          style.color);
    }
}
