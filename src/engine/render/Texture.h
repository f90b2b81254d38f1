#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/geometry/Rect.h"

struct Bitmap;
class Texture;
class TexturePage;

using TexturePtr = std::shared_ptr<const Texture>;
using Textures = std::vector<TexturePtr>;

/// A picture to draw with: a page of pixels on the graphics card, or a region of one. Sizes are in
/// stage units. The page is freed when its last texture goes.
class Texture {
public:
    /// `scale` is pixels a unit.
    Texture(std::shared_ptr<TexturePage> page, double scale);

    /// A region of another texture. `frame`, if not empty, gives back the margins that were trimmed
    /// off: its size is the texture's, and its corner is measured from the region's.
    Texture(const Texture& parent, const Rect& region, const Rect& frame = {}, Vec2 pivot = {});

    /// `paint` is kept, and called again if the graphics context is lost.
    static TexturePtr fromPainter(std::function<Bitmap()> paint, double scale);

    double width() const { return size.x; }
    double height() const { return size.y; }
    double scale() const { return pixelsPerUnit; }

    /// The origin of the drawing that an atlas region was baked from.
    Vec2 pivot() const { return origin; }

    /// Where the pixels lie within width x height, and within the page (from 0 to 1).
    const Rect& area() const { return drawnArea; }
    const Rect& uv() const { return pageArea; }
    TexturePage& page() const { return *pixels; }

private:
    std::shared_ptr<TexturePage> pixels;
    double pixelsPerUnit;
    Vec2 size;
    Vec2 origin;
    Rect drawnArea;
    Rect pageArea;
};
