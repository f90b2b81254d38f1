/*
 * Turns a line of points into a strip with a body, a picture or both. `create` rotates the points
 * themselves, has `createBody` cover each segment with a polygon, then draws the line relative to
 * the body's origin. `activate` drops the strip or takes it away, depending on `action`, and
 * `reset` undoes either from the stored `start`, `type` and `filter`. A plank may lack its body or
 * its picture, so both are tested before use.
 */
#include "game/race/obj/Plank.h"

#include <algorithm>
#include <array>

#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/geometry/Polygon.h"
#include "game/gfx/data/GFXStorage.h"
#include "game/race/RaceValues.h"
#include "game/race/creator/LevelRecords.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/Materials.h"
#include "game/race/physics/RacePhysics.h"
#include "game/race/view/LevelDrawing.h"
#include "game/race/view/RaceViewCurrent.h"

namespace {

/// The direction from a vertex to its corners: the bisector of a bend, else the line's normal.
Vec2 across(std::span<const Vec2> line, std::size_t vertex) {
    constexpr double STRAIGHT = 1e-6;
    if (vertex == 0) return (line[1] - line[0]).normalized().perpendicular();
    const Vec2 along = (line[vertex] - line[vertex - 1]).normalized();
    if (vertex + 1 == line.size()) return along.perpendicular();
    // The difference of the two unit directions points into the bend: from (1, 0) to (0, 1) it
    // gives (-1, 1). On a straight line it vanishes, hence the fallback to the normal.
    const Vec2 bisector = (line[vertex + 1] - line[vertex]).normalized() - along;
    return bisector.length() < STRAIGHT ? along.perpendicular() : bisector.normalized();
}

}  // namespace

void Plank::create(const PlankRecord& record, physics::Space& space) {
    std::vector<Vec2> line = record.vertices;
    // Repeated neighbours would make a segment without length, and so without a direction for
    // `across`.
    line.erase(std::unique(line.begin(), line.end()), line.end());
    for (Vec2& vertex : line) vertex = vertex.rotated(toRadians(record.rotation));

    if (record.physic && line.size() > 1) createBody(record, line);
    if (body) body->setSpace(&space);
    // Read after `createBody`, because `align` can move the body's origin.
    start = body ? body->position() : record.position();

    const TexturePtr texture = GFXStorage::getTexture("plane" + std::to_string(record.type));
    if (record.graphic && texture) {
        // Makes up for that move: with the record at (100, 50) and the body at (150, 50), each
        // vertex shifts by (-50, 0).
        for (Vec2& vertex : line) vertex += record.position() - start;
        shape = RaceViewCurrent::layer(RaceViewCurrent::OBJECTS_LAYER).add<Shape>();
        shape->setPosition(start);
        LevelDrawing::line(*shape, line, texture);
        if (body) userData(*body).graphic = shape;
    }

    id = record.id;
    action = record.action;
    RaceValues::addSwitchable(shared_from_this());
}

void Plank::createBody(const PlankRecord& record, std::span<const Vec2> line) {
    type = record.isStatic ? physics::BodyType::Static : physics::BodyType::Dynamic;
    filter = record.isStatic ? Filters::GROUND : Filters::MOVING_PLANK;
    physics::ShapeDef def{Materials::GROUND, filter};
    def.material.density = std::max(record.density, Materials::WIEGHTLESS.density);
    body = physics::Body::create(type, record.position());

    const auto offset = [&](std::size_t i) { return across(line, i) * (record.shapeH / 2); };
    std::array<Vec2, 4> corners{line[0] - offset(0), line[0] + offset(0)};
    for (std::size_t i = 1; i < line.size(); ++i) {
        corners[2] = line[i] + offset(i);
        corners[3] = line[i] - offset(i);
        // The bisector changes sides with the direction of the bend, so the far corners may come
        // in crossed order; swapping them uncrosses the quadrilateral.
        if (!Polygon::isConvex(corners)) std::swap(corners[2], corners[3]);
        body->addPolygon(corners, def);
        // The far edge starts the next segment, so neighbouring polygons share an edge and leave
        // no gap.
        corners[0] = corners[3];
        corners[1] = corners[2];
    }
    // When no segment yields a shape, the plank goes on as a picture at most.
    if (body->shapeCount() == 0) {
        body = nullptr;
        return;
    }
    body->align();
    body->addTag(CbTypes::GROUND);
}

void Plank::activate() {
    if (action == FALL && body) {
        body->setType(physics::BodyType::Dynamic);
        // What falls is only to be seen. It could wedge itself between a wheel and the chassis
        // of a car below, and hold it there for good.
        setFilter(Filters::WITH_EARTH_ONLY);
    }
    if (action != VANISH) return;
    if (shape) shape->setVisible(false);
    if (body) body->setSpace(nullptr);
}

void Plank::reset() {
    if (body) {
        // Holds for a loose plank and for a fixed one that fell. The test has to precede
        // `setType`, which makes the latter static again.
        if (body->isDynamic()) {
            RacePhysics::stopBody(*body);
            // The angle is 0 because the record's rotation already went into the vertices.
            body->setPose(start, 0);
            body->setType(type);
            setFilter(filter);
        }
        body->setSpace(&RacePhysics::currentSpace());
    }
    if (shape) {
        shape->setPosition(start);
        shape->setRotation(0);
        shape->setVisible(true);
    }
}

void Plank::setFilter(physics::Filter to) {
    for (std::size_t i = 0; i < body->shapeCount(); ++i) body->shape(i).setFilter(to);
}

void Plank::dispose() {
    if (body) {
        clearUserData(*body);
        body->setSpace(nullptr);
    }
    // With both pointers null, a later `activate` or `reset` does nothing.
    body = nullptr;
    shape = nullptr;
}
