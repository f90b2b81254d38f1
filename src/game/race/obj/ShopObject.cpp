/*
 * Lays out goods from a table as loose parts, each with a body and a callback of its own. A hit
 * leads to `processCollide`, which makes the part solid, starts its countdown and throws it;
 * `update` runs the countdowns and removes the parts whose time is up. `collided` belongs to the
 * whole shop: it limits the crash sound to the first hit and spares `update` the loop until then.
 * `reset` puts the goods back on display.
 */
#include "game/race/obj/ShopObject.h"

#include "engine/display/Image.h"
#include "game/gfx/data/GFXStorage.h"
#include "game/race/physics/BodyData.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/Materials.h"
#include "game/sounds/RaceSounds.h"

namespace {

constexpr int SALOON = 0, FRUIT_SHOP = 1;
constexpr physics::ShapeDef ON_DISPLAY{Materials::DEFAULT, Filters::SENS_ONLY_PLAYER, true, {}};

// An offset from the shop's position, with a turn in degrees.
struct Place {
    double x;
    double y;
    double degrees = 0;
};

/// Items that share a picture and a size. The picture's name ends in the index of their row.
struct Goods {
    Vec2 size;
    std::vector<Place> places;
};

// The order counts: a row put in the middle would shift the picture names of the rows after it.
const std::vector<Goods> BOTTLES{
    {{9, 38}, {{-47, 9.5}}}, {{11, 29}, {{-34, 14}}}, {{9, 20}, {{-20.5, 18.5}}},
    {{19, 29}, {{-3, 14}}},  {{8, 34}, {{13.5, 12}}}, {{19, 16}, {{29.5, 21}}},
    {{9, 37}, {{46.5, 10}}},
};

const std::vector<Goods> FRUIT{
    {{18, 17}, {{14.35, 35.9}}},
    {{22, 7}, {{18.8, 61.875, -24}, {23.3, 64.125, -9}, {25.325, 57.975, -54}}},
    {{8, 13},
     {{-18.8, 56, 89},
      {-26.95, 55, 35},
      {-25.85, 62.5, 84},
      {-15.4, 62.5, 89},
      {-15.2, 53.5, 111}}},
    {{6, 18}, {{-46, 57, 19}, {-41.5, 56, 19}, {-36.5, 57, 19}}},
    {{24, 22}, {{-37.5, 11}}},
    {{19, 8.5}, {{42.5, 34.5, 5}, {43.5, 40.5, -14}}},
    {{3.5, 8.5}, {{40.5, 59}, {58.5, 61.5, -37}, {46.5, 59}, {51, 58.5}, {59, 56.5}}},
    {{10.5, 8.5}, {{-60, 38.5, 40}, {-55.5, 33, 35}, {-66.5, 34.5}}},
    {{12, 14}, {{59, 33.5}, {67, 38, 75}}},
    {{9, 7}, {{-9, 33.5}, {-22, 33.5}, {-9.5, 37}, {-22.5, 37}, {-11, 41.5}, {-23.5, 41.5}}},
    {{15, 12}, {{-67, 52}, {-57.5, 56}, {-71.5, 60.5}}},
    {{8.5, 21}, {{6.5, 52.5, 90}, {7, 57.5, 82}}},
    {{9, 9}, {{-43.5, 40, -14}, {68.5, 60, -61}}},
};

}  // namespace

void ShopObject::create(const ShopRecord& obj) {
    type = obj.type;
    setPosition(obj.position());
    addChild(GFXStorage::makeImage(type == SALOON ? "saloon" : "veg_shop"));
    // Any other type stays a picture without goods.
    if (type != SALOON && type != FRUIT_SHOP) return;

    int row = 0;
    for (const Goods& goods : type == SALOON ? BOTTLES : FRUIT) {
        const std::string texture = (type == SALOON ? "bottle" : "veg") + std::to_string(row++);
        for (const Place& place : goods.places) {
            // Captures the index and not the part itself, since `parts` may move its elements as
            // it grows.
            const auto knock = [this, index = parts.size()](const Hit& hit) {
                processCollide(parts[index], hit);
            };
            // The pictures go to the shop's parent, so the shop must have one before `create`.
            // With the shop at (500, 300), the first bottle stands at (453, 309.5).
            auto& item = parts.emplace_back(*parent(), texture, position() + Vec2{place.x, place.y},
                                            toRadians(place.degrees));
            item.body->addBox(goods.size.x, goods.size.y, ON_DISPLAY);
            item.body->addTag(CbTypes::DESTOYED);
            userData(*item.body).collideCallback = {this, knock};
        }
    }
    // The bodies enter the world only here, through `putBack`.
    reset();
}

void ShopObject::processCollide(LoosePart& item, const Hit& hit) {
    if (!std::exchange(collided, true)) {
        RaceSounds::instance().playSnd(type == SALOON ? "crash_saloon" : "crash_fruit_shop");
    }
    // The part stays solid until `reset` makes it a sensor again.
    item.body->shape(0).setSensor(false);
    userData(*item.body).ttl = PART_TTL;
    item.knockOff(hit.subject.velocity());
}

void ShopObject::update(double time) {
    if (!collided) return;
    for (auto& item : parts) {
        double& ttl = userData(*item.body).ttl;
        // Passes over the parts still on display, whose ttl is -1, and those already removed.
        if (ttl <= 0) continue;
        ttl -= time;
        if (ttl <= 0) item.remove();
    }
}

void ShopObject::reset() {
    collided = false;
    for (auto& item : parts) {
        item.body->shape(0).setSensor(true);
        item.putBack(true);
    }
}

void ShopObject::dispose() {
    for (auto& item : parts) item.remove();
    parts.clear();
    Sprite::dispose();
}
