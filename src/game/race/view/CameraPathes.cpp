/*
 * Picks the path with the smallest y among those that lie under a point, and remembers its index
 * to notice a change between calls.
 */
#include "game/race/view/CameraPathes.h"

std::optional<double> CameraPathes::getPathPointXY(double x, double y) {
    std::optional<double> nearest;
    std::optional<std::size_t> chosen;
    for (std::size_t i = 0; i < pathes.size(); ++i) {
        const auto height = pathes[i].getPoint(x, y);
        if (height && (!nearest || *height < *nearest)) {
            nearest = height;
            chosen = i;
        }
    }
    // Going from a path to another or to none sets the flag; reaching a path from none does not.
    // It stays set until clearPrevPath.
    if (prevPath && chosen != prevPath) tweened = true;
    prevPath = chosen;
    return nearest;
}

void CameraPathes::clearPrevPath() {
    prevPath.reset();
    tweened = false;
}

void CameraPathes::clear() {
    clearPrevPath();
    pathes.clear();
}
