#pragma once

#include "engine/display/MovieClip.h"
#include "game/race/Pooled.h"
#include "interfaces/IReseted.h"

/// The fireball and the bang of an explosion.
class ExplodeAnim : public MovieClip, public IReseted, public Pooled<ExplodeAnim> {
public:
    static constexpr double MAX_SFX_DIST = 960;

    static void addToPool(int count) { setupPool(count); }

    ExplodeAnim();
    void create();

    /// Plays once on the race's clock, then returns to the pool.
    void spawn(double x, double y);

    void reset() override;
    void dispose() override { MovieClip::dispose(); }
};
