/*
 * Lays a road and its base over each other as two armatures, which move only when the owner calls
 * advanceTime.
 */
#include "game/gui/RollingRoad.h"

#include "engine/skeleton/Armature.h"
#include "game/gui/Armatures.h"

namespace {
constexpr Rect BELT{-124.5, -2, 249, 28};
}

RollingRoad::RollingRoad(const AssetManager& assets)
    : road(Armatures::build(assets, "road", "skeleton", "texture")),
      road_base(Armatures::build(assets, "road_base", "skeleton", "texture")) {
    // Clips the road alone, evenly to 124.5 units on either side.
    road->setClipRect(BELT);
    addChild(road);
    addChild(road_base);
    setTouchable(false);
}

void RollingRoad::advanceTime(double seconds) {
    road->advanceTime(seconds);
    road_base->advanceTime(seconds);
}
