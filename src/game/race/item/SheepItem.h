#pragma once

#include "engine/display/MovieClip.h"
#include "game/race/Pooled.h"
#include "game/race/item/WeaponItem.h"
#include "interfaces/IUpdated.h"

/// An explosive sheep that runs ahead along the ground. Its body rolls like a driven wheel.
class SheepItem : public WeaponItem, public IUpdated, public Pooled<SheepItem> {
public:
    static constexpr double RADIUS = 24;
    static constexpr double SENS_RADIUS = 12;
    static constexpr double BASE_ANG_SPEED = 1000 / RADIUS;
    static constexpr double MAX_ANG_SPEED = 75;
    static constexpr double ANG_ACCELL = 0.625;  // a step, not a second
    static constexpr double FALL_SPEED = 25;
    static constexpr double SELF_DESTROY_TIME = 1;
    static constexpr double DIS_CC_TIME = 0.25;     // of flight, before it becomes a bullet
    static constexpr double ANIM_MOVE_SPEED = 500;  // at which the run plays at its own rate

    SheepItem();
    void create();

    /// Drops the sheep out of the owner.
    void put(Car* owner);

    void update(double time) override;
    void reset() override;
    void dispose() override { WeaponItem::dispose(); }

private:
    void onHit() override;
    void followGround(double time);

    std::shared_ptr<MovieClip> anim;
    double angSpeed = 0;
    double flyTime = 0;
    double selfDestroyTimer = 0;
    bool active = false;
};
