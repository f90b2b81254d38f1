#pragma once

#include "game/race/particles/ExplodeAnim.h"
#include "game/race/particles/TntParticles.h"

/// An explosion with its sound and its debris. It pushes nothing.
inline void spawnBlast(Vec2 place) {
    ExplodeAnim::get()->spawn(place.x, place.y);
    TntParticles::get()->spawn(place.x, place.y);
}
