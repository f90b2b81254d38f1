#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/geometry/Vec2.h"

/// Measures and cuts closed outlines of either winding. An outline that is degenerate or crosses
/// itself gives whatever pieces can be made of it, possibly none.
class Polygon {
public:
    using Outline = std::vector<Vec2>;

    /// Positive for an outline that runs clockwise on screen.
    static double signedArea(std::span<const Vec2> outline);

    /// The centre of the area; the outline must have one.
    static Vec2 centroid(std::span<const Vec2> outline);

    /// Whether the outline has an area and goes round once, never turning the other way.
    static bool isConvex(std::span<const Vec2> outline);

    /// Three indexes into the outline for each triangle.
    static std::vector<int> triangulate(std::span<const Vec2> outline);

    /// Strictly convex pieces that run clockwise on screen, without slivers too thin to matter, of
    /// at most `maxCorners` corners, or three if that is fewer.
    static std::vector<Outline> decompose(std::span<const Vec2> outline, std::size_t maxCorners);

    /// The corners of a box around `center`.
    static Outline box(double width, double height, Vec2 center = {});

    /// `corners` points on an ellipse around the origin, the first at angle 0.
    static Outline regular(double radiusX, double radiusY, int corners);
};
