/*
 * Turns the pieces of a car into the sprites and the geometry entry that the race uses. Each piece
 * is rendered around its own origin at race scale, and the geometry records where that origin or
 * the picture's middle belongs on the car. Bodies, art, parts and wheels differ in how they are
 * named, boxed and recorded. Wheels go through a separate fitting step that makes them fill a
 * square exactly.
 */
#include "bake/art/RaceCar.h"

namespace bake {

namespace {

/// The race sizes a wheel's picture to the wheel, so the tyre must touch the four sides of a square
/// around the axle.
Sprite renderWheel(std::string name, const Element& wheel, Pose pose) {
    // The tyre is first rendered at 8 pixels to a unit, so its edge is found to an eighth of a
    // unit.
    constexpr int MEASURING_SCALE = 8;
    const Raster sample = renderSprite(name, wheel, pose, MEASURING_SCALE).frames[0];
    const Area ink = sample.pixmap.ink(1);
    // Turns ink pixels back into units around the axle: with the sample's box at -12, ink from
    // pixel 4 starts at -12 + 4 / 8 = -11.5.
    const Rect reach =
        (Matrix::translation(sample.box.x, sample.box.y) *
         Matrix::scaling(1.0 / MEASURING_SCALE, 1.0 / MEASURING_SCALE))
            .apply(Rect{1.0 * ink.x, 1.0 * ink.y, 1.0 * ink.width, 1.0 * ink.height});
    // The side farthest from the axle counts as the radius. A radius of 11.5 is rounded up to 12,
    // and the wheel is enlarged by 12 / 11.5 to reach it.
    const double radius = std::max({-reach.x, -reach.y, reach.right(), reach.bottom()});
    const double half = std::ceil(radius);
    // Multiplied from the left, so it applies after the pose and enlarges the wheel about its
    // axle.
    pose.transform = Matrix::scaling(half / radius, half / radius) * pose.transform;
    const Rect box = Rect{}.inflated(half);
    // The explicit box prevents trimming, so the picture stays a square centred on the axle.
    return {std::move(name), wheel, box, {render(expand(wheel, pose), box, FINE_SCALE)}};
}

}  // namespace

Value pointValue(Vec2 point) {
    return Value::object({{"x", point.x}, {"y", point.y}});
}

RaceCar::RaceCar(const Car& car) {
    Value art = Value::array(), parts = Value::array(), joints = Value::array();
    for (const auto& [role, element, placed] : car.pieces) {
        // Such pieces leave no trace in the race, neither as a sprite nor in the geometry.
        if (element.has("q:garage-only")) continue;
        // The body keeps the origin of the car, while other pieces are drawn around their own. The
        // origin is already at race scale, as the pose scales first and shifts afterwards.
        const Vec2 origin = role == Car::Role::BODY ? Vec2{} : placed * car.raceScale;
        const Pose pose{.race = true,
                        .transform = Matrix::translation(-origin.x, -origin.y) *
                                     Matrix::scaling(car.raceScale, car.raceScale)};
        // The returned reference points into the sprites vector and holds only until the next
        // sprite is added.
        const auto add = [&, &element = element](const std::string& name) -> Sprite& {
            return sprites.emplace_back(renderSprite(name, element, pose, FINE_SCALE));
        };

        if (role == Car::Role::BODY) {
            add("car_body_" + car.skin);
        } else if (role == Car::Role::ART) {
            const std::string id(element.text("q:art"));
            add((element.has("q:frames") ? "car_anim_" : "car_art_") + car.skin + '_' + id);
            art.push(Value::object({{"id", id}, {"x", origin.x}, {"y", origin.y}, {"r", 0}}));
        } else if (role == Car::Role::PART) {
            if (element.has("q:frames")) throw element.error("a q:part cannot be a flipbook");
            // The picture follows a body whose origin is the middle of its box.
            Sprite& part = add("car_part_" + car.skin + '_' + std::to_string(parts.size()));
            // With the origin at x 10 and a box from -2 to 6, the middle is 12 and the box becomes
            // -4 to 4. Only the boxes are moved; the pixels stay as they are.
            const Vec2 middle = origin + part.box.center();
            const double width = part.box.width, height = part.box.height;
            part.box = part.frames[0].box = {-width / 2, -height / 2, width, height};
            parts.push(Value::object(
                {{"x", middle.x}, {"y", middle.y}, {"w", width}, {"h", height}, {"r", 0}}));
            // The joint stays at the part's original origin. Parts and joints are pushed together,
            // so equal indices belong together, and the same index ends the sprite's name.
            joints.push(pointValue(origin));
        } else {
            // The remaining role is a wheel; the back one is named _0 and the front one _1.
            const std::string_view end = element.text("q:wheel");
            if (end != "back" && end != "front") throw element.error("q:wheel is back or front");
            const std::string name = "car_wheel_" + car.skin + (end == "back" ? "_0" : "_1");
            sprites.push_back(renderWheel(name, element, pose));
        }
    }

    geometry = Value::object({{"parts", parts},
                              {"joints", joints},
                              {"art", art},
                              {"firepoint", pointValue(car.fire * car.raceScale)}});
    // Stays null for a car without an outline, and then the entry has no "points" at all.
    Value points;
    for (const Vec2 corner : car.outline) points.push(pointValue(corner * car.raceScale));
    if (!points.isNull()) geometry.set("points", points);
}

}  // namespace bake
