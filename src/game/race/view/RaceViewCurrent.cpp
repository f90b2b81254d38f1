/*
 * Copies a level record's placement onto a display object.
 */
#include "game/race/view/RaceViewCurrent.h"

#include "engine/display/DisplayObject.h"
#include "game/race/creator/LevelRecords.h"

void RaceViewCurrent::setTransform(DisplayObject& disp, const TransformRecord& params,
                                   std::optional<Vec2> pivot, bool rad) {
    if (pivot) disp.setPivot(*pivot);
    disp.setPosition(params.position());
    // A scale counts only when both factors are given; otherwise width and height apply, each if
    // present.
    if (params.scaleX && params.scaleY) {
        disp.setScale(*params.scaleX, *params.scaleY);
    } else {
        if (params.width) disp.setWidth(*params.width);
        if (params.height) disp.setHeight(*params.height);
    }
    // With rad off the number passes unchanged, so it must already be in radians.
    disp.setRotation(rad ? toRadians(params.rotation) : params.rotation);
}
