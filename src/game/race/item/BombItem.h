#pragma once

#include "game/race/Pooled.h"
#include "game/race/item/WeaponItem.h"
#include "interfaces/IReseted.h"

/// A bomb on the ground, laid by a car or placed by the level.
class BombItem : public WeaponItem, public IReseted, public Pooled<BombItem> {
public:
    BombItem();
    void create();

    /// Lays the bomb on a ground point, turned by `r`. A level's bomb has no owner.
    void put(Car* owner, double x, double y, double r);

    /// A bomb that a BombObject holds stays with it.
    void reset() override;
    void dispose() override { WeaponItem::dispose(); }

private:
    void onHit() override;
    void retire();
};
