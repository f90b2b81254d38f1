/*
 * Moves and scales one display object so that a chosen level point lands in the middle of the
 * viewport. Each focus method works out a centre and a scale, and moveTo applies them, at once or
 * eased depending on tweening. The last centre and scale are kept for the next easing step and for
 * inCamera. setup must come first, as it stores the object and the viewport's size.
 */
#include "game/race/view/RaceCamera.h"

#include <algorithm>

#include "engine/display/DisplayObject.h"
#include "game/race/obj/CameraZone.h"
#include "game/race/view/CameraPathes.h"

namespace {

constexpr double SMOOTHING = 0.3;  // of the way left, each frame

// Between these speeds the frame grows from one viewport height to two.
constexpr double ZOOM_START_SPEED = 500;
constexpr double ZOOM_END_SPEED = 3000;
constexpr double MAX_FRAME_CHANGE = 2;

constexpr double LOOK_AHEAD = 150;
constexpr double LOOK_UP = 100;   // without a path
constexpr double HEADROOM = 100;  // above the car, with a path

}  // namespace

void RaceCamera::setup(DisplayObject& target, double width, double height) {
    object = &target;
    tweening = false;
    viewportHalf = {width / 2, height / 2};
    viewportH = prevFrameH = height;
    prevCenter = target.position();
    prevScale = target.scaleX();
}

void RaceCamera::focusOnCar(CameraPathes& paths, double carX, double carY, double carSpeed) {
    // At speed 1750 this is 1250 / 2500 = 0.5, which asks for a frame of 1.5 viewport heights. The
    // outer clamp lets the frame change by only 2 units a call, so a viewport 600 high needs 300
    // calls to reach its full zoom.
    const double zoom = (carSpeed - ZOOM_START_SPEED) / (ZOOM_END_SPEED - ZOOM_START_SPEED);
    prevFrameH = std::clamp(viewportH * (1 + std::clamp(zoom, 0.0, 1.0)),
                            prevFrameH - MAX_FRAME_CHANGE, prevFrameH + MAX_FRAME_CHANGE);

    const auto pathY = paths.getPathPointXY(carX, carY);
    if (!pathY) {
        moveTo({carX + LOOK_AHEAD, carY - LOOK_UP}, viewportH / prevFrameH);
        return;
    }
    // The frame grows until it holds both path and car: with the path at 900 and the car at 100 it
    // is at least 900 high. This growth is not stored in prevFrameH, so the limit on frame change
    // does not apply to it.
    const double frameH = std::max(prevFrameH, *pathY - carY + HEADROOM);
    // Once on, easing stays on in later frames; this method does not switch it off.
    if (paths.tweened) tweening = true;
    moveTo({carX + LOOK_AHEAD, *pathY - frameH / 2}, viewportH / frameH);
}

void RaceCamera::focusOnCameraZone(double carX, double carY) {
    const CameraZone& zone = *CameraZone::current;
    // Not std::clamp: the range of a zone that magnifies runs backwards.
    const auto inRange = [&zone](double value) {
        return value < zone.minMove ? zone.minMove : std::min(value, zone.maxMove);
    };
    tweening = true;
    // Only the axis that the zone moves along follows the car; the other stays at the zone's own
    // coordinate.
    moveTo({zone.move == CameraZone::Move::HOR ? inRange(carX) : zone.x,
            zone.move == CameraZone::Move::VER ? inRange(carY) : zone.y},
           zone.scale);
}

void RaceCamera::focusOnPoint(double posX, double posY) {
    tweening = true;
    moveTo({posX, posY}, 1);
}

bool RaceCamera::inCamera(double x, double y) const {
    // Half the viewport in level units: 400 at a scale of 0.5 reaches 800. While easing, this is
    // the frame as drawn, not the one aimed for.
    const Vec2 reach = viewportHalf / prevScale;
    return std::abs(x - prevCenter.x) < reach.x && std::abs(y - prevCenter.y) < reach.y;
}

void RaceCamera::moveTo(Vec2 center, double scale) {
    // Eased from 0 towards a steady 100, the centre goes to 30, 51 and 65.7.
    prevCenter = tweening ? prevCenter + (center - prevCenter) * SMOOTHING : center;
    prevScale = tweening ? std::lerp(prevScale, scale, SMOOTHING) : scale;
    object->setScale(prevScale);
    // Solves position + centre * scale = viewportHalf, so it needs the centre and scale just
    // updated.
    object->setPosition(viewportHalf - prevCenter * prevScale);
}
