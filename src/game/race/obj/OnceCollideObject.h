#pragma once

#include <vector>

#include "engine/display/Sprite.h"
#include "game/race/creator/LevelRecords.h"
#include "game/race/obj/LoosePart.h"
#include "interfaces/IReseted.h"

struct Hit;

/// A tumbleweed or a garbage barrel. The player's chassis knocks it away once, and from then on it
/// touches nothing but the ground.
class OnceCollideObject : public Sprite, public IReseted {
public:
    /// Also places the prop in the objects layer.
    void create(const OnceCollideRecord& obj);

    void reset() override;
    void dispose() override;

private:
    void createTumbleweed(const OnceCollideRecord& obj);
    void createBarrel(const OnceCollideRecord& obj);
    void processCollide(const Hit& hit);
    void spillGarbage(Vec2 carVelocity);

    physics::BodyPtr body;
    int type = 0;
    bool isGarbage = false;
    std::shared_ptr<Image> topImage;
    std::vector<LoosePart> parts;
};
