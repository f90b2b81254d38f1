#pragma once

#include <vector>

#include "engine/geometry/Vec2.h"

class Sprite;
struct FinishRecord;

/// The picture of a race: six layers under a camera, in front of a background.
class IRaceView {
public:
    virtual ~IRaceView() = default;

    /// Prepares the view for a race start, restarts included.
    virtual void setup() = 0;
    virtual void addCameraPath(std::vector<Vec2> points) = 0;
    virtual void addFinish(const FinishRecord& record) = 0;
    /// Draws a ground strip. The points and `maxY` are relative to (x, y).
    virtual void addGround(double x, double y, const std::vector<Vec2>& points, bool drawLine,
                           bool drawShape, double maxY, int lineId) = 0;
    virtual void setParent(Sprite& parent) = 0;
    virtual void cameraTween(bool value) = 0;
    /// Once a race frame, with the followed point and its speed.
    virtual void update(double time, double targetX, double targetY, double speed) = 0;
    virtual void clearAll() = 0;
    virtual void removeFromParent() = 0;
    /// One of the layers of RaceViewCurrent; null for any other id.
    virtual Sprite* getContainer(int id) = 0;
    virtual bool inCamera(double x, double y) const = 0;
};
