#pragma once

#include <optional>
#include <vector>

#include "engine/geometry/Vec2.h"

/// A line from left to right on which the camera rests its bottom edge.
class CameraPath {
public:
    explicit CameraPath(std::vector<Vec2> points) : points(std::move(points)) {}

    /// The path's y below a level point; nothing beside the path or where it runs above the point.
    std::optional<double> getPoint(double x, double y) const;

private:
    std::vector<Vec2> points;
};
