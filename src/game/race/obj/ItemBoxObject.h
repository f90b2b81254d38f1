#pragma once

#include "engine/display/Sprite.h"
#include "engine/physics/Body.h"
#include "game/race/creator/LevelRecords.h"
#include "game/race/obj/ItemWeights.h"
#include "interfaces/IReseted.h"

struct Hit;

/// A box that hands each car one random item a race.
class ItemBoxObject : public Sprite, public IReseted {
public:
    /// Also registers the box and queues it for the front layer.
    void create(const ItemBoxRecord& obj);

    void reset() override;
    void dispose() override;

private:
    void onTouch(const Hit& hit);

    ItemWeights weights;
    physics::BodyPtr body;
    bool bot = true;  // bots may take from it
};
