#pragma once

#include <vector>

#include "engine/display/Sprite.h"
#include "game/race/creator/LevelRecords.h"
#include "game/race/obj/LoosePart.h"
#include "interfaces/IUpdated.h"

struct Hit;

/// The front of a saloon or a fruit shop, whose goods the player knocks off one by one.
class ShopObject : public Sprite, public IUpdated {
public:
    /// Seconds that an item stays once it is knocked off.
    static constexpr double PART_TTL = 3;

    /// The shop must be in its layer already: the goods go beside it.
    void create(const ShopRecord& obj);

    void update(double time) override;
    void reset() override;
    void dispose() override;

private:
    void processCollide(LoosePart& item, const Hit& hit);

    int type = 0;
    bool collided = false;
    std::vector<LoosePart> parts;
};
