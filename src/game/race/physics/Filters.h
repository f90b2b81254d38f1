#pragma once

#include "engine/physics/Filter.h"

/// What collides with what and what senses what. Cars never touch one another; wheels, bots and
/// loose fragments collide with the ground alone, the player's chassis with `DEFAULT` props too.
/// Loose things lie on the earth and on fixed planks but drop through those that move, so that none
/// can hold up a drawbridge, a see-saw or a mill.
struct Filters {
    using Filter = physics::Filter;

    // Collision group and mask, sensor group and mask.
    static constexpr Filter DEFAULT{0x1, 0x1111, 0x1, Filter::ALL};
    static constexpr Filter GROUND{0x11111, 0x1111, 0x1, 0x1111};
    static constexpr Filter MOVING_PLANK{0x1111, 0x1111, 0x1, 0x1111};
    static constexpr Filter NOTHING{0, 0, 0, 0};
    static constexpr Filter SENSOR{0, 0, 0x1, 0x1111};
    static constexpr Filter BODY_COLLIDER{0x110, 0x1001, 0x11, 0x1111};
    static constexpr Filter BODY_COLLIDER_BOT{0x110, 0x1000, 0x1, 0x1111};
    static constexpr Filter WHEEL{0x1, 0x1000, 0x11, 0x1111};
    static constexpr Filter WHEEL_BOT = WHEEL;
    static constexpr Filter RAY{0x110, 0x1001, 0x1, Filter::ALL};
    static constexpr Filter SENS_ONLY_PLAYER{0x110, 0x1001, 0x1, 0x1110};
    static constexpr Filter TOGGLE = SENSOR;
    static constexpr Filter WITH_EARTH_ONLY{0x110, 0x10000, 0x1, Filter::ALL};
};
