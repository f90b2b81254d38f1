/*
 * Runs the one shared space: the constructor attaches the contact listeners, each update steps the
 * space and then copies the poses of awake bodies to their display objects, and clearAll empties
 * it. A body finds its picture through its user data, which holds weak references, so a picture
 * that is gone is skipped.
 */
#include "game/race/physics/RacePhysics.h"

#include "engine/display/DisplayObject.h"
#include "game/race/physics/ContactHandlers.h"

using namespace physics;

RacePhysics& RacePhysics::instance() {
    static RacePhysics physics;
    return physics;
}

RacePhysics::RacePhysics() {
    setupListeners(space);
}

void RacePhysics::update(double step) {
    space.step(step);
    space.forEachAwakeBody(syncGraphic);
}

void RacePhysics::clearAll() {
    // The list is copied first, because the user data is cleared only after the space has let go
    // of its bodies.
    const std::vector<BodyPtr> bodies = space.bodies();
    space.clear();
    for (const BodyPtr& body : bodies) clearUserData(*body);
}

void RacePhysics::stopBody(Body& body) {
    body.setTorque(0);
    body.setVelocity({});
    body.setAngularVelocity(0);
}

void RacePhysics::syncGraphic(const Body& body) {
    const BodyData& data = userData(body);
    // graphic is used when graphicXYR was never set or its object is gone; with neither alive the
    // body moves without a picture.
    if (const auto view = (data.graphicXYR.expired() ? data.graphic : data.graphicXYR).lock()) {
        view->setPosition(body.position());
        view->setRotation(body.rotation());
    }
}

BodyPtr RacePhysics::createPolyBody(Vec2 position, std::span<const Vec2> vertices,
                                    const Material& material, const Filter& filter, BodyType type) {
    BodyPtr body = Body::create(type, position);
    body->addPolygon(vertices, {material, filter});
    return body;
}
