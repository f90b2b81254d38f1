#pragma once

#include "engine/geometry/Vec2.h"

class CameraPathes;
class DisplayObject;

/// Frames the race by moving and scaling the race layer.
class RaceCamera {
public:
    void setup(DisplayObject& object, double viewportW, double viewportH);

    /// Looks ahead of the car, zooms out with its speed, and stands on the path below it.
    void focusOnCar(CameraPathes& paths, double carX, double carY, double carSpeed);

    /// Frames `CameraZone::current`, which must be set.
    void focusOnCameraZone(double carX, double carY);
    void focusOnPoint(double posX, double posY);

    bool inCamera(double x, double y) const;

    double prevScale = 1;
    bool tweening = false;

private:
    void moveTo(Vec2 center, double scale);

    DisplayObject* object = nullptr;
    Vec2 viewportHalf;
    Vec2 prevCenter;
    double prevFrameH = 0;  ///< The height of level that the car's speed asked for last.
    double viewportH = 0;
};
