/*
 * Bakes a bitmap font from one sample text. Each printable ASCII character is put into the
 * sample's drawing, rendered at the fine scale and packed into a single texture. HarfBuzz measures
 * the same characters in the TrueType file, which gives the advances, the kerning and the height
 * of a line. For each quality the texture is then scaled and written with an XML table whose
 * numbers are rounded to that quality's pixels. Glyphs, packed places and table entries share one
 * index, the character minus FIRST.
 */
#include "bake/art/Font.h"

#include <hb.h>

#include "bake/Parallel.h"
#include "bake/art/Atlas.h"

namespace bake {

namespace {

constexpr char FIRST = ' ', LAST = '~';

/// The measures of a TrueType face, in ems.
class Face {
public:
    explicit Face(const std::filesystem::path& file) {
        hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
        hb_face_t* face = hb_face_create(blob, 0);
        font.reset(hb_font_create(face));
        em = hb_face_get_upem(face);
        // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so both
        // can be let go here.
        hb_face_destroy(face);
        hb_blob_destroy(blob);

        hb_font_extents_t extents{};
        hb_font_get_h_extents(font.get(), &extents);
        ascent = extents.ascender / em;
        // The descender is negative below the baseline, so subtracting it adds to the height. With
        // 1000 units to the em, 900, -300 and a gap of 0 give 1.2.
        lineHeight = (extents.ascender - extents.descender + extents.line_gap) / em;
    }

    double width(const std::string& text) const {
        // Characters are drawn one by one, so a pair must not be measured as a joined glyph.
        // Kerning stays on, which bakeFont relies on.
        constexpr hb_feature_t NO_LIGATURES{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                            HB_FEATURE_GLOBAL_END};
        // The buffer is reused by every call, even though the method is const, so one Face must
        // not measure on several threads at once. The reset also clears direction and script,
        // which are therefore set again.
        hb_buffer_reset(buffer.get());
        hb_buffer_add_utf8(buffer.get(), text.c_str(), -1, 0, -1);
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
        hb_shape(font.get(), buffer.get(), &NO_LIGATURES, 1);
        unsigned count = 0;
        const hb_glyph_position_t* glyphs = hb_buffer_get_glyph_positions(buffer.get(), &count);
        double total = 0;
        for (const auto& glyph : std::span(glyphs, count)) total += glyph.x_advance / em;
        return total;
    }

    double ascent = 0;
    double lineHeight = 0;

private:
    std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> font{nullptr, hb_font_destroy};
    std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer{hb_buffer_create(),
                                                                hb_buffer_destroy};
    double em = 1;
};

Raster renderGlyph(const Element& sample, char character) {
    const Drawing drawing = expand(sample, {});
    // Ink or shade can leave several <text> nodes in the drawing, and all must show the same
    // character.
    for (const pugi::xpath_node& text : drawing.body().root().select_nodes("//text")) {
        text.node().text().set(std::string(1, character).c_str());
    }
    Raster glyph = render(drawing, {}, FINE_SCALE);
    // A space leaves no pixels, but the packer still gets a picture for it. The box stays empty,
    // so its entry has only an advance.
    if (glyph.box.empty()) glyph.pixmap = Pixmap(FINE_SCALE, FINE_SCALE);
    return glyph;
}

}  // namespace

std::vector<Output> bakeFont(const Element& sample, const std::filesystem::path& faceFile,
                             const std::string& path) {
    const double size = sample.number("font-size", 0);
    if (!sample.is("text") || size <= 0) throw sample.error("q:font needs a text with a font-size");
    std::vector<Raster> glyphs(LAST - FIRST + 1);
    parallelFor(glyphs.size(), [&](std::size_t index) {
        // Each task writes only its own slot of a vector that already has its full size, so no
        // lock is needed.
        glyphs[index] = renderGlyph(sample, static_cast<char>(FIRST + index));
    });
    std::vector<const Pixmap*> pictures;
    // The pointers lead into `glyphs`, which must not be resized until packing is done.
    for (const Raster& glyph : glyphs) pictures.push_back(&glyph.pixmap);
    const Packing packing = pack(pictures, sample.sheet->file().string());

    const Face face(faceFile);
    const double base = std::round(face.ascent * size);
    std::vector<Output> outputs;
    for (const Quality& quality : QUALITIES) {
        const auto pixels = [&](double units) { return std::lround(units * quality.scale); };
        const auto add = [](pugi::xml_node parent, const char* tag,
                            std::initializer_list<std::pair<const char*, long>> attributes) {
            pugi::xml_node node = parent.append_child(tag);
            for (const auto& [name, value] : attributes) node.append_attribute(name) = value;
            return node;
        };
        pugi::xml_document document;
        const pugi::xml_node font = document.append_child("font");
        setAttribute(add(font, "info", {{"size", pixels(size)}}), "face", sample.text("q:font"));
        add(font, "common",
            {{"lineHeight", pixels(face.lineHeight * size)}, {"base", pixels(base)}});
        const pugi::xml_node chars = add(font, "chars", {}), kernings = add(font, "kernings", {});

        for (char first = FIRST; first <= LAST; ++first) {
            const Rect& box = glyphs[first - FIRST].box;
            const Area& place = packing.places[first - FIRST];
            const double advance = face.width({first});
            // box.y counts from the drawing's origin, with negative values above it. For a
            // baseline at 0, a base of 30 and a box.y of -22 put the glyph 8 below the top of the
            // line.
            add(chars, "char",
                {{"id", first},
                 {"x", pixels(inUnits(place.x))},
                 {"y", pixels(inUnits(place.y))},
                 {"width", pixels(box.width)},
                 {"height", pixels(box.height)},
                 {"xoffset", pixels(box.x)},
                 {"yoffset", pixels(base + box.y)},
                 {"xadvance", pixels(advance * size + sample.number("letter-spacing", 0))}});
            for (char second = FIRST; second <= LAST; ++second) {
                // What the pair differs by from its two characters alone. If both are 0.6 em wide
                // and the pair 1.12, the kerning is -0.08 em, or -4 pixels at size 50 and scale 1.
                // Pairs that round to 0 are left out.
                const double kerning = face.width({first, second}) - advance - face.width({second});
                if (const long amount = pixels(kerning * size)) {
                    add(kernings, "kerning",
                        {{"first", first}, {"second", second}, {"amount", amount}});
                }
            }
        }
        outputs.push_back({quality.pathOf(path + ".png"), quality.fromFine(packing.texture).png()});
        outputs.push_back({quality.pathOf(path + ".fnt"), xmlBytes(document)});
    }
    return outputs;
}

}  // namespace bake
