#pragma once

#include <array>
#include <vector>

#include "engine/display/IAnimatable.h"
#include "game/race/Pooled.h"
#include "game/race/particles/TntParticleSpawner.h"
#include "interfaces/IReseted.h"
#include "signals/Trackable.h"

class TntPartAnim;

/// The debris of an explosion: three trails of smoke puffs, thrown upwards.
class TntParticles : public Trackable,
                     public IAnimatable,
                     public IReseted,
                     public Pooled<TntParticles> {
public:
    static constexpr int ANIMS_POOL_SIZE = 30;
    static constexpr int SPAWNERS_COUNT = 3;

    static void addToPool(int count) { setupPool(count); }

    void create();

    /// Plays on the race's clock until the last puff is gone, then returns to the pool.
    void spawn(double x, double y);

    void advanceTime(double time) override;
    void reset() override;
    void dispose() override;

private:
    using Puff = std::shared_ptr<TntPartAnim>;

    void showPuff(const TntParticleSpawner& spawner);
    void freePuff(const Puff& puff);

    std::array<TntParticleSpawner, SPAWNERS_COUNT> spawners;
    std::vector<Puff> animsPool;
    std::vector<Puff> particles;
};
