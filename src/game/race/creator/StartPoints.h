#pragma once

#include <optional>
#include <vector>

#include "engine/geometry/Vec2.h"

/// Where the cars start: the level builder fills it for the car builder.
struct StartPoints {
    std::optional<Vec2> player;
    std::vector<Vec2> bots;  ///< In build order.
};
