#pragma once

#include "engine/display/MovieClip.h"
#include "game/race/Pooled.h"
#include "game/race/item/WeaponItem.h"
#include "interfaces/IReseted.h"

/// A bear trap on the ground. It snaps shut on the first rival, and lingers a moment.
class TrapItem : public WeaponItem, public IReseted, public IAnimatable, public Pooled<TrapItem> {
public:
    TrapItem();
    void create();

    /// Lays the trap on a ground point, turned by `r`.
    void put(Car* owner, double x, double y, double r);

    void advanceTime(double time) override;
    void reset() override;
    void dispose() override { WeaponItem::dispose(); }

private:
    void onHit() override;

    std::shared_ptr<MovieClip> anim;
    double displayTimeLeft = 0;
};
