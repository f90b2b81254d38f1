/*
 * Holds a rectangle as corner and size, and does its overlap tests and set operations by way of
 * edges.
 */
#pragma once

#include <algorithm>

#include "engine/geometry/Vec2.h"

/// An axis-aligned rectangle.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }

    // The left and top edges belong to the rectangle, the right and bottom ones do not, so
    // rectangles side by side share no point.
    bool contains(Vec2 p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool intersects(const Rect& r) const {
        return x < r.right() && r.x < right() && y < r.bottom() && r.y < bottom();
    }

    Rect inflated(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    Rect united(const Rect& r) const {
        // An empty rectangle still counts: its position can stretch the result.
        return fromEdges(std::min(x, r.x), std::min(y, r.y), std::max(right(), r.right()),
                         std::max(bottom(), r.bottom()));
    }
    Rect intersected(const Rect& r) const {
        // Without overlap a size comes out zero or negative, which empty() reports: left 5 and
        // right 3 give a width of -2.
        return fromEdges(std::max(x, r.x), std::max(y, r.y), std::min(right(), r.right()),
                         std::min(bottom(), r.bottom()));
    }

    bool operator==(const Rect&) const = default;
};
