#pragma once

/// What the layers of the garage must agree on, measured from the screen's centre.
namespace GarageLayout {

/// The top of the bottom band, and the middle of the buttons in it.
inline constexpr double BAND_TOP = 163;
inline constexpr double BUTTONS_Y = 203;

}  // namespace GarageLayout
