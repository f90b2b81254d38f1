/*
 * Finds the path's height at an x by interpolating between the two points around it.
 */
#include "game/race/view/CameraPath.h"

#include <algorithm>

std::optional<double> CameraPath::getPoint(double x, double y) const {
    if (points.size() < 2 || x < points.front().x || x > points.back().x) return std::nullopt;
    // Starting at the second point keeps to - 1 valid, and the range check above ensures that a
    // point is found.
    const auto to =
        std::find_if(points.begin() + 1, points.end(), [x](Vec2 p) { return p.x >= x; });
    const Vec2 from = *(to - 1);
    const double width = to->x - from.x;
    // Two points with the same x would divide by zero, so the first one's y is taken.
    const double height = width > 0 ? std::lerp(from.y, to->y, (x - from.x) / width) : from.y;
    if (height < y) return std::nullopt;
    return height;
}
