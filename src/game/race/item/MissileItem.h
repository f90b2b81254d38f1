#pragma once

#include "game/race/Pooled.h"
#include "game/race/item/WeaponItem.h"
#include "interfaces/IUpdated.h"

class ParticleSystem;

/// A missile that homes in on a car, or without one bends down towards the ground.
class MissileItem : public WeaponItem, public IUpdated, public Pooled<MissileItem> {
public:
    static constexpr double BASE_SPEED = 500;
    static constexpr double ACCELL = 15;  // a step, not a second
    static constexpr double MAX_SPEED = 2000;
    static constexpr double ANG_VEL = PI / 2;

    MissileItem();
    void create();

    /// Fires the missile from above the owner, at a chassis or at nothing.
    void put(Car* owner, std::weak_ptr<const physics::Body> target);

    void update(double time) override;
    void reset() override;
    void dispose() override;

    /// The chassis that the missile follows.
    std::weak_ptr<const physics::Body> targetPos;

private:
    void onHit() override;
    double turnIn(double time) const;
    void placeTrail();

    std::shared_ptr<ParticleSystem> rocketSystem;
    double speed = 0;
    bool active = false;
};
