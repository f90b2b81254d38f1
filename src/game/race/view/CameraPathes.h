#pragma once

#include "game/race/view/CameraPath.h"

/// The level's camera paths, and which of them the camera rests on.
class CameraPathes {
public:
    void addPathByPoints(std::vector<Vec2> points) { pathes.emplace_back(std::move(points)); }

    /// The y of the nearest path below a level point.
    std::optional<double> getPathPointXY(double x, double y);

    void reset() { clearPrevPath(); }
    void clearPrevPath();
    void clear();

    bool tweened = false;  ///< Set once the camera has left a path.

private:
    std::optional<std::size_t> prevPath;
    std::vector<CameraPath> pathes;
};
