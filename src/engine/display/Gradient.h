#pragma once

#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

/// Textures of colours that blend into each other.
namespace Gradient {

struct Stop {
    Color color;
    double alpha;
    double position;  ///< From 0 to 1, in rising order.
};

/// From the top to the bottom.
TexturePtr vertical(double width, double height, std::vector<Stop> stops);

/// From the middle to the ellipse that touches the edges.
TexturePtr radial(double width, double height, std::vector<Stop> stops);

}  // namespace Gradient
