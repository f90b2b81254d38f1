/*
 * Measures and draws the letters of an outline font. HarfBuzz gives the advances with their
 * kerning, FreeType the outlines and bitmaps; widths are kept in ems and rasters in pixels.
 * Drawing chooses a raster size from the matrix and the stage's scale, then fetches each letter's
 * bitmap, which is made on first use and kept in shared sheets. Both caches grow with use and are
 * not trimmed here.
 */
#include "engine/display/TrueTypeFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <cmath>

#include "engine/display/Stage.h"
#include "engine/formats/ContentError.h"
#include "engine/render/Renderer.h"

namespace {

constexpr double OUTLINE_RADIUS = 0.1;  // ems
// Larger letters are stretched from a raster of this size.
constexpr double LARGEST_RASTER = 256;  // pixels an em

// The releasing function is part of the type, so a handle is freed by the right call without
// storing a pointer to it.
template <class T, auto release>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

}  // namespace

// Members are destroyed from last to first, so the stroker and the outlines go before the library
// they were made from.
struct TrueTypeFont::Face {
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec_, FT_Done_Face> outlines;
    Handle<FT_StrokerRec_, FT_Stroker_Done> stroker;
    Handle<hb_font_t, hb_font_destroy>
        metrics;  // FreeType does not read the kerning of newer fonts
};

TrueTypeFont::TrueTypeFont(ByteView file, const std::string& fileName, std::optional<Color> outline)
    : face(std::make_unique<Face>()), ink(outline) {
    // Each pointer moves into its handle right after its check, so a throw further down still
    // frees what was opened before.
    const auto check = [&](FT_Error error) {
        if (error) throw ContentError(fileName, "is not a usable font");
    };
    FT_Library library = nullptr;
    check(FT_Init_FreeType(&library));
    face->library.reset(library);
    FT_Face outlines = nullptr;
    // FreeType reads from these bytes for as long as the face lives and makes no copy.
    check(FT_New_Memory_Face(library, file.data(), FT_Long(file.size()), 0, &outlines));
    face->outlines.reset(outlines);
    FT_Stroker stroker = nullptr;
    check(FT_Stroker_New(library, &stroker));
    face->stroker.reset(stroker);
    // HarfBuzz counts references: the font keeps the tables and they keep the blob, so these two
    // local handles may go at the end of the constructor.
    const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create(
        asText(file).data(), unsigned(file.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    face->metrics.reset(hb_font_create(tables.get()));

    // Unscaled metrics are in font units, so a capital 1400 high in an em of 2000 gives 0.7.
    check(FT_Load_Char(outlines, 'H', FT_LOAD_NO_SCALE));
    caps = double(outlines->glyph->metrics.horiBearingY) / outlines->units_per_EM;
}

TrueTypeFont::~TrueTypeFont() = default;

// The width in ems of a letter before `next`, kerning included; a `next` of 0 measures the letter
// alone.
double TrueTypeFont::advance(char32_t code, char32_t next) {
    const auto [entry, fresh] = advances.try_emplace({code, next});
    if (fresh) {
        const Handle<hb_buffer_t, hb_buffer_destroy> pair(hb_buffer_create());
        const hb_codepoint_t codes[] = {code, next};
        hb_buffer_add_codepoints(pair.get(), codes, next ? 2 : 1, 0, -1);
        hb_buffer_guess_segment_properties(pair.get());
        // With a ligature the first glyph could stand for both letters, and its advance would be
        // the width of the pair.
        const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
        hb_shape(face->metrics.get(), pair.get(), &noLigatures, 1);
        const int width = hb_buffer_get_glyph_positions(pair.get(), nullptr)->x_advance;
        entry->second = double(width) / face->outlines->units_per_EM;
    }
    return entry->second;
}

const TrueTypeFont::Glyph& TrueTypeFont::glyph(char32_t code, int quarterPixels, bool stroked) {
    // The entry exists before the raster does, so a glyph that fails stays empty and is not tried
    // again. References into a map survive later insertions.
    const auto [entry, fresh] = glyphs.try_emplace({code, quarterPixels, stroked});
    Glyph& result = entry->second;
    if (!fresh) return result;

    // FreeType counts 64ths of a pixel, 16 to a quarter: 12.5 pixels are 50 quarters, or 800. At
    // 72 dpi a point is a pixel.
    const FT_F26Dot6 em = FT_F26Dot6{16} * quarterPixels;
    FT_Glyph shape = nullptr;
    if (FT_Set_Char_Size(face->outlines.get(), 0, em, 72, 72) ||
        FT_Load_Char(face->outlines.get(), code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face->outlines->glyph, &shape)) {
        return result;
    }
    if (stroked) {
        FT_Stroker_Set(face->stroker.get(), std::lround(double(em) * OUTLINE_RADIUS),
                       FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border, a fattened letter that the plain one is later drawn over.
        FT_Glyph_StrokeBorder(&shape, face->stroker.get(), false, true);
    }
    // On success the bitmap replaces the outline in `shape`, on failure the outline stays; the
    // owner is made afterwards so that it frees whichever is left.
    const bool drawn = !FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true);
    const Handle<FT_GlyphRec_, FT_Done_Glyph> owner(shape);
    if (!drawn) return result;

    const auto& raster = *reinterpret_cast<FT_BitmapGlyph>(shape);
    const int width = int(raster.bitmap.width), height = int(raster.bitmap.rows);
    // A space has no pixels, so it keeps no page and is skipped when drawing.
    if (width > 0 && height > 0) {
        result = {sheets.add(raster.bitmap.buffer, width, height, raster.bitmap.pitch),
                  {double(raster.left), double(-raster.top), double(width), double(height)}};
    }
    return result;
}

void TrueTypeFont::draw(Renderer& renderer, const DrawState& state, std::span<const Letter> letters,
                        const Style& style) {
    // Whole multiples of the stage's scale, so that a pulsing text is not rasterised every frame.
    const Matrix& m = state.matrix;
    const double stageScale = Stage::instance().contentScaleFactor();
    const double zoom = std::sqrt(std::abs(m.determinant())) / stageScale;
    // A zoom of 1.2 still uses the stage's scale, 1.3 uses twice that, and shrinking does not go
    // below it.
    const double rasterScale = stageScale * std::max(1.0, std::ceil(zoom - 0.25));
    const double em = std::clamp(style.size * rasterScale, 1.0, LARGEST_RASTER);
    const int quarterPixels = static_cast<int>(std::lround(em * 4));
    const double unitsPerPixel = style.size / em;

    // Unturned and at its raster's size, each letter lands on whole pixels and stays crisp.
    const auto isOne = [=](double scale) { return std::abs(scale * unitsPerPixel - 1) < 0.005; };
    // A size of 20 on a stage scale of 2 has an em of 40 and 0.5 units a pixel, so it snaps when
    // the matrix scales by 2.
    const bool snaps = m.b == 0 && m.c == 0 && isOne(m.a) && isOne(m.d);

    const auto pass = [&](bool stroked, Color color) {
        DrawState letterState = state;
        for (const auto& [code, pen] : letters) {
            const Glyph& g = glyph(code, quarterPixels, stroked);
            if (!g.place.page) continue;
            const Vec2 at = m.apply(pen);
            letterState.matrix = snaps
                                     ? Matrix::translation(std::round(at.x), std::round(at.y))
                                     : m * Matrix{unitsPerPixel, 0, 0, unitsPerPixel, pen.x, pen.y};
            renderer.drawQuad(g.place.page, g.area, g.place.uv, letterState, color);
        }
    };
    // All outlines come before all fills, or a letter's outline would cover its neighbour's fill.
    if (ink) pass(true, *ink);
    pass(false, style.color);
}
