/*
 * Renders SVG markup into pixels with librsvg and cairo. With a given box the drawing is painted
 * just there; without one it is measured, painted with a margin and trimmed to the ink. Library
 * errors are turned into MarkupError, and handles are owned by smart pointers. Fonts have to be
 * set before lettering is rendered, as they are installed for the whole process.
 */
#include "bake/art/Raster.h"

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include <mutex>

#include "bake/Job.h"
#include "bake/art/SvgValues.h"

/// Fontconfig links its objects by offsets, so the leak sanitizer takes them for lost. The
/// sanitizer looks for this name.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}

namespace bake {

namespace {

constexpr double MAX_REACH = 4096;  // units from the origin

// Pairs a C handle with its release function; a null handle is not released.
template <class T, class Free>
auto owned(T* handle, Free free) {
    return std::unique_ptr<T, Free>(handle, free);
}

void check(GError* error) {
    // The temporary owner frees the GError once the exception has been built from its message.
    if (error) throw MarkupError(owned(error, g_error_free)->message);
}

// Wraps the markup in a root element, since a drawing's markup is only the content. The root gets
// a viewBox for painting and nothing for measuring.
auto parse(const std::string& rootAttributes, const std::string& markup) {
    const std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" " + rootAttributes + '>' + markup + "</svg>";
    GError* error = nullptr;
    auto handle = owned(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    check(error);
    return handle;
}

/// Whole units around the shapes. It ignores clips, so the ink may be smaller.
Rect measure(const std::string& markup) {
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(parse("", markup).get(), nullptr, &viewport, &ink, nullptr,
                                       &error);
    check(error);
    // Keeps runaway shapes to a finite box. The widest result is 2 * 4096 + 4 = 8196 units, below
    // the limit of 3 * 4096 in paint.
    const auto reach = [](double edge) { return std::clamp(edge, -MAX_REACH, MAX_REACH); };
    // Edges are rounded outwards and 2 units are added on each side, so ink from 1.3 to 4.2 gives
    // a box from -1 to 7. The surplus is trimmed after painting.
    return Rect::fromEdges(std::floor(reach(ink.x)), std::floor(reach(ink.y)),
                           std::ceil(reach(ink.x + ink.width)),
                           std::ceil(reach(ink.y + ink.height)))
        .inflated(2);
}

Raster paint(const std::string& markup, Rect box, int scale) {
    if (box.empty() || std::max(box.width, box.height) > 3 * MAX_REACH) {
        throw MarkupError("the box is empty or far too large");
    }
    // Only the size is rounded up, the corner stays: a width of 10.4 becomes 11 units, or 22
    // pixels at scale 2.
    box.width = std::ceil(box.width);
    box.height = std::ceil(box.height);
    Pixmap pixmap(static_cast<int>(box.width) * scale, static_cast<int>(box.height) * scale);

    // Cairo draws straight into the vector of the pixmap, so that vector must not be resized while
    // the surface is in use.
    const auto surface =
        owned(cairo_image_surface_create_for_data(
                  reinterpret_cast<unsigned char*>(pixmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                  pixmap.width, pixmap.height, pixmap.width * 4),
              cairo_surface_destroy);
    const auto context = owned(cairo_create(surface.get()), cairo_destroy);
    // The viewBox and the viewport have the same proportions, so the drawing fills the pixmap
    // without margins and a unit is exactly `scale` pixels.
    const std::string view = format(std::vector{box.x, box.y, box.width, box.height});
    const RsvgRectangle viewport{0, 0, box.width * scale, box.height * scale};
    GError* error = nullptr;
    rsvg_handle_render_document(parse("viewBox=\"" + view + '"', markup).get(), context.get(),
                                &viewport, &error);
    check(error);
    // Pending drawing has to reach the pixels before they are handed on.
    cairo_surface_flush(surface.get());
    return {std::move(pixmap), box};
}

}  // namespace

Raster Raster::trimmed() const {
    // Avoids a division by zero for a raster without area.
    if (box.empty()) return {};
    const double scale = pixmap.width / box.width;
    // One unit serves as the grid, so the cut falls on unit borders. At scale 2, ink from pixel 4
    // in a box at -3 starts at -3 + 4 / 2 = -1.
    const Area ink = pixmap.ink(static_cast<int>(scale));
    return {pixmap.cropped(ink),
            {box.x + ink.x / scale, box.y + ink.y / scale, ink.width / scale, ink.height / scale}};
}

void useFonts(const std::filesystem::path& folder) {
    static std::once_flag once;
    std::call_once(once, [&] {
        // A new configuration starts without the fonts of the system. Making it current gives
        // fontconfig its own reference, so releasing this one at the end is right.
        const auto config = owned(FcConfigCreate(), FcConfigDestroy);
        for (const auto& file : sourcesIn(folder, ".ttf")) {
            FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.c_str()));
        }
        FcConfigSetCurrent(config.get());
    });
}

Raster render(const Drawing& drawing, std::optional<Rect> box, int scale) {
    const std::string markup = drawing.markup();
    // A given box is kept whole even where it is blank. Without one, a drawing with no ink is
    // still painted, thanks to the margin of measure, and comes back as an empty raster.
    return box ? paint(markup, *box, scale) : paint(markup, measure(markup), scale).trimmed();
}

}  // namespace bake
