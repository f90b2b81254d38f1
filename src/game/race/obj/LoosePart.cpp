/*
 * Couples a dynamic body with a picture and moves the pair between three states: frozen in place,
 * thrown, and out of the world. The constructor stores the start pose in the body's user data but
 * leaves the body outside the space. `putBack` reads that pose and enters the body, `knockOff`
 * frees it, and `remove` takes it out while keeping it for another `putBack`.
 */
#include "game/race/obj/LoosePart.h"

#include <array>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/gfx/data/GFXStorage.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/Materials.h"
#include "game/race/physics/RacePhysics.h"
#include "utils/MyMath.h"

namespace {

constexpr physics::ShapeDef FRAGMENT{Materials::DEFAULT, Filters::WITH_EARTH_ONLY, false, {}};
constexpr double HEXAGON_RADIUS = 0.45;  // of the picture's size

// A throw, against the car's velocity. Each variant is the width of the range about the mean.
constexpr double ANGLE_VARIANT = PI / 4;
constexpr double SPEED_FACTOR = 1.75;
constexpr double SPEED_VARIANT = 0.5;
constexpr double SPIN_VARIANT = 10;

}  // namespace

LoosePart::LoosePart(Sprite& layer, const std::string& texture, Vec2 position, double rotation)
    : body(physics::Body::create(physics::BodyType::Dynamic, position, rotation)),
      picture(GFXStorage::makeImage(texture)) {
    layer.addChild(picture);
    BodyData& data = userData(*body);
    data.sx = position.x;
    data.sy = position.y;
    data.sr = rotation;
    data.graphic = picture;
}

Vec2 LoosePart::size() const {
    const Rect area = picture->localBounds();
    return {area.width, area.height};
}

void LoosePart::addFragmentBox() {
    body->addBox(size().x, size().y, FRAGMENT);
}

void LoosePart::addFragmentHexagon() {
    std::array<Vec2, 6> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Corners lie 60 degrees apart on a circle that is then stretched to the picture: at 20 by
        // 10, the first two are (9, 0) and about (4.5, 3.9).
        const Vec2 corner = Vec2::polar(HEXAGON_RADIUS, static_cast<double>(i) * PI / 3);
        corners[i] = {corner.x * size().x, corner.y * size().y};
    }
    body->addPolygon(corners, FRAGMENT);
}

void LoosePart::knockOff(Vec2 carVelocity) {
    // One draw for both, so the faster parts all veer to the same side.
    const double spread = Random::next() - 0.5;
    body->setFrozen(false);
    // As `spread` goes from -0.5 to 0.5, the turn goes from -22.5 to 22.5 degrees and the speed
    // from 1.5 to 2 times the car's.
    body->setVelocity(carVelocity.rotated(spread * ANGLE_VARIANT) *
                      (SPEED_FACTOR + spread * SPEED_VARIANT));
    body->setAngularVelocity(MyMath::rand(0, SPIN_VARIANT));
    picture->setVisible(true);
}

void LoosePart::putBack(bool visible) {
    BodyData& data = userData(*body);
    // A ttl of 0 or less stops the countdown in `ShopObject::update`, which would otherwise remove
    // a part put back in mid-flight.
    data.ttl = -1;
    body->setFrozen(true);
    body->setPose({data.sx, data.sy}, data.sr);
    body->setSpace(&RacePhysics::currentSpace());
    RacePhysics::syncGraphic(*body);
    picture->setVisible(visible);
}

void LoosePart::remove() {
    body->setSpace(nullptr);
    picture->setVisible(false);
}
