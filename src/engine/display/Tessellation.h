#pragma once

#include <span>
#include <vector>

#include "engine/render/Renderer.h"

/// Turns outlines and lines into triangles, in an order that keeps neighbours together.
namespace Tessellation {

/// The even-odd inside of closed outlines, cut into upright slices from left to right.
void fill(std::span<const std::vector<Vec2>> outlines, std::vector<MeshVertex>& out);

/// A rim of that width around the outline's slanted edges, fading outward, to smooth them.
void feather(std::span<const Vec2> outline, double width, std::vector<MeshVertex>& out);

/// A band beside a line with mitred bends, between two offsets (positive: to the right of the way)
/// and two alphas. u is the distance along the line over `period`; v runs from 0 to 1 across.
struct Band {
    double from;
    double to;
    float fromAlpha = 1;
    float toAlpha = 1;
    double period = 1;
};
void stroke(std::span<const Vec2> line, const Band& band, std::vector<MeshVertex>& out);

}  // namespace Tessellation
