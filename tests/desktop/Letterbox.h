#pragma once

#include <vector>

#include "desktop/Guide.h"
#include "engine/geometry/Rect.h"

/// Where a window shows the game's picture: in the game's own shape, as large as fits, and centred
/// between bars. The game's size is the screen's, at which the guide played and the window opened.
struct Letterbox {
    Letterbox(Vec2 game, const Rect& window);

    /// Where a point of the guide's screen shows in the window.
    Vec2 place(Vec2 point) const;
    /// The guide's picture as the window shows it, on a screen of the guide's size.
    ScreenPicture place(const ScreenPicture& seen) const;
    /// The strips of the window that the picture leaves, on one side and the other; none where it
    /// fills the window.
    std::vector<Rect> bars() const;
    /// The strips of the picture along its four edges, this deep: left, right, top and bottom.
    std::vector<Rect> edges(double depth) const;

    Rect window;
    Rect picture;  ///< Where the game's picture stands, on the screen.
    double scale = 1;
};
