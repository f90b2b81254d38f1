#pragma once

#include "engine/geometry/Vec2.h"

/// What the layers of the garage must agree on, measured from the screen's centre.
namespace GarageLayout {

/// The top of the bottom band, and the middle of the buttons in it.
inline constexpr double BAND_TOP = 163;
inline constexpr double BUTTONS_Y = 203;

/// The area that answers a touch on either arrow beside the garage's car or the level map's cards.
inline constexpr Vec2 ARROW_TOUCH_SIZE{108, 304};

}  // namespace GarageLayout
