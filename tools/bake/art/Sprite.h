#pragma once

#include "bake/art/Expander.h"
#include "bake/art/Raster.h"

namespace bake {

/// A rendered picture or flipbook.
struct Sprite {
    std::string name;
    Element source;
    Rect box;                    ///< Common to the frames, around the pivot.
    std::vector<Raster> frames;  ///< Those of a flipbook are trimmed, and may be empty.
    bool flipbook = false;

    Vec2 pivot() const { return {0 - box.x, 0 - box.y}; }
};

/// Renders an element as its q:frames, q:box, q:tile and q:resolution say.
Sprite renderSprite(std::string name, const Element& element, Pose pose, int scale);

}  // namespace bake
