#pragma once

#include "engine/geometry/Vec2.h"

/// An unseen point thrown from an explosion, which asks for ever smaller puffs as it flies.
struct TntParticleSpawner {
    static constexpr double SPAWN_DELAY = 0.1;  // seconds between puffs
    static constexpr double SCALE_DEC = 0.8;    // of the puff before

    void reset() { particleScale = 1 / SCALE_DEC; }

    void update(double time) {
        if (lifeTime <= 0) return;
        vel.y += gravY;
        position += vel * time;
        lifeTime -= time;
        if (spawnDelay <= 0) {
            particleScale *= SCALE_DEC;
            spawn = true;
            spawnDelay += SPAWN_DELAY;
        }
        spawnDelay -= time;
    }

    Vec2 position;
    Vec2 vel;
    double gravY = 0;  ///< Added to the velocity in every step.
    double lifeTime = 0;
    double spawnDelay = 0;
    double particleScale = 1 / SCALE_DEC;
    bool spawn = false;  ///< A puff is asked for.
};
