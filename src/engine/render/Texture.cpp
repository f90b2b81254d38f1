/*
 * Works out which part of a shared page a texture shows, and where that part lies within the
 * texture's size in units.
 */
#include "engine/render/Texture.h"

#include "engine/render/TexturePage.h"

// Sizes are read from the page and areas from the size, so the order of the members in the class
// matters.
Texture::Texture(std::shared_ptr<TexturePage> page, double scale)
    : pixels(std::move(page)),
      pixelsPerUnit(scale),
      size{pixels->width() / scale, pixels->height() / scale},
      drawnArea{0, 0, size.x, size.y},
      pageArea{0, 0, 1, 1} {}

Texture::Texture(const Texture& parent, const Rect& region, const Rect& frame, Vec2 pivot)
    : pixels(parent.pixels),
      pixelsPerUnit(parent.pixelsPerUnit),
      size(frame.empty() ? Vec2{region.width, region.height} : Vec2{frame.width, frame.height}),
      origin(pivot),
      drawnArea{-frame.x, -frame.y, region.width, region.height} {
    // The share of the page that one unit takes: at 2 pixels a unit on a page 512 wide, 64 units
    // span 0.25.
    const double u = pixelsPerUnit / pixels->width();
    const double v = pixelsPerUnit / pixels->height();
    pageArea = {parent.pageArea.x + (region.x - parent.drawnArea.x) * u,
                parent.pageArea.y + (region.y - parent.drawnArea.y) * v, region.width * u,
                region.height * v};
}

TexturePtr Texture::fromPainter(std::function<Bitmap()> paint, double scale) {
    Bitmap first = paint();
    return std::make_shared<Texture>(
        std::make_shared<TexturePage>(std::move(first), std::move(paint)), scale);
}
