#pragma once

#include "engine/geometry/Vec2.h"

/// The ids of the weapon items, their tuning (replaced at start by the configuration) and their
/// pools. Distances are in pixels, times in seconds.
class ItemsData {
public:
    static constexpr int BOLT = 0;  // no car accepts it
    static constexpr int TRAP = 1;
    static constexpr int BOMB = 2;
    static constexpr int SHIELD = 3;
    static constexpr int MISSILE = 4;
    static constexpr int SHEEP = 5;
    static constexpr int COUNT = 6;

    static inline double BOLT_R = 640;
    static inline double BOLT_TIME = 2;
    static inline double BOLT_DISPLAY = 2;
    /// A missile finds targets this near, and this far either side of the car's heading.
    static inline double MISSILE_DIST = 960;
    static constexpr double MISSILE_D_ANGLE = PI / 2;
    /// How long a trap holds a car, and how long it stays shown once it has snapped shut.
    static inline double TRAP_TIME = 2;
    static inline double TRAP_DISPLAY = 2;
    /// The speed given to a car that a bomb, a missile or a sheep hits.
    static inline double BOMB_SPEED = 500;
    /// A bot uses an item after the least delay plus a random share of the delta.
    static inline double MIN_BOT_DELAY = 0.1;
    static inline double DELTA_BOT_DELAY = 0;

    /// Makes a few of each item ahead, for a newly built race.
    static void fillItemPools();
    /// Forgets the idle items when a race is closed.
    static void clearItems();
};
