/*
 * Wraps a solver body so that its state outlives it. While `simulated` is set, pose and velocity
 * live in the solver; otherwise the saved fields hold them. Changes that the solver's body cannot
 * take in place run between `detach`, which saves the state and tears down joints, shapes and
 * body, and `attach`, which builds them again in the opposite order. Bodies that cannot move
 * mostly have no solver body: their shapes hang on the space's shared scenery, in world
 * coordinates. Mass is summed from the shapes on demand and cached until `massChanged`.
 */
#include "engine/physics/Body.h"

#include <algorithm>

#include "engine/geometry/Polygon.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Solver.h"
#include "engine/physics/Space.h"
#include "engine/physics/Touches.h"

namespace physics {

namespace {
constexpr double SMALLEST_BOX = 0.5;
}

// The constructor is private, which rules out `make_shared`. A body must be owned by a shared
// pointer before `setSpace` calls `shared_from_this`.
BodyPtr Body::create(BodyType type, Vec2 position, double rotation) {
    return BodyPtr(new Body(type, position, rotation));
}

Body::Body(BodyType type, Vec2 position, double rotation)
    : serial(nextSerial()), kind(type), savedPosition(position), savedRotation(rotation) {}

Body::~Body() = default;

void Body::setSpace(Space* space) {
    if (space == home) return;
    // The space's list may hold the last other reference; this one keeps the body alive until the
    // end of the call.
    const BodyPtr self = shared_from_this();
    if (home) {
        detach();
        home->touches->forget(*this);
        auto& members = home->members;
        // Removal in constant time: the last member takes over this one's index and place. With
        // five members, removing index 1 moves the one at 4 to 1, so the order of members is not
        // kept.
        members.back()->indexInSpace = indexInSpace;
        std::swap(members[indexInSpace], members.back());
        members.pop_back();
    }
    home = space;
    if (home) {
        indexInSpace = home->members.size();
        home->members.push_back(self);
        attach();
    }
}

void Body::setType(BodyType type) {
    if (type == kind) return;
    // Detaching must come before the change, and attaching after it, as `attach` picks the carrier
    // by type and frozen state. It also clears the velocities of a body that can no longer move,
    // so switching back starts from rest.
    detach();
    kind = type;
    attach();
}

void Body::setFrozen(bool frozen) {
    if (frozen == isFrozen) return;
    detach();
    isFrozen = frozen;
    attach();
}

void Body::setBullet(bool bullet) {
    isBullet = bullet;
    if (simulated) simulated->SetBullet(bullet);
}

void Body::setGravityScale(double scale) {
    gravityScale = scale;
    // A frozen body with a solver body of its own keeps a scale of 0 there; the new value is
    // applied when `attach` runs after unfreezing.
    if (simulated && canMove()) simulated->SetGravityScale(scale);
}

Shape& Body::addCircle(double radius, const ShapeDef& def) {
    return addShape(def, radius, {});
}

Shape& Body::addBox(double width, double height, const ShapeDef& def, Vec2 center) {
    // A negative size counts by its magnitude: 0 by -20 becomes 0.5 by 20.
    const auto usable = [](double size) { return std::max(SMALLEST_BOX, std::abs(size)); };
    return addShape(def, 0, Polygon::box(usable(width), usable(height), center));
}

std::vector<Shape*> Body::addPolygon(std::span<const Vec2> outline, const ShapeDef& def) {
    std::vector<Shape*> added;
    for (auto& piece : Polygon::decompose(outline, b2_maxPolygonVertices)) {
        added.push_back(&addShape(def, 0, std::move(piece)));
    }
    return added;
}

Shape& Body::addShape(const ShapeDef& def, double radius, std::vector<Vec2> corners) {
    // Held by pointer, so the returned reference stays valid when the vector grows.
    Shape& shape = *shapes.emplace_back(new Shape(*this, def, radius, std::move(corners)));
    shape.attach();
    massChanged();
    return shape;
}

void Body::removeShape(Shape& shape) {
    if (&shape.owner != this) return;
    // The shape must be gone from the solver and from the touches before the erase destroys it;
    // the caller's reference dangles afterwards.
    shape.detach();
    if (home) home->touches->forget(shape);
    std::erase_if(shapes, [&](const auto& own) { return own.get() == &shape; });
    massChanged();
}

void Body::align() {
    const Vec2 center = massData().center;
    detach();
    for (const auto& shape : shapes) {
        shape->circleCenter -= center;
        for (Vec2& corner : shape->corners) corner -= center;
    }
    // After `detach`, `localToWorld` works from the saved pose. An unrotated body at (100, 50)
    // with its centre at (10, 0) moves to (110, 50), while a corner at (0, 0) becomes (-10, 0),
    // which is the same place in the world.
    savedPosition = localToWorld(center);
    massChanged();
    attach();
}

const Body::MassData& Body::massData() const {
    if (cachedMass) return *cachedMass;
    MassData& total = cachedMass.emplace(MassData{});  // clang cannot make one in place here
    for (const auto& shape : shapes) {
        total.mass += shape->mass();
        total.center += shape->centroid() * shape->mass();
    }
    if (total.mass > 0) total.center *= 1 / total.mass;
    // A second pass, as the common centre must be known first. Each shape adds its own inertia
    // plus mass times squared distance: two of mass 2 at x = 0 and x = 10 have their centre at 5
    // and add 2 * 25 each, 100 together.
    for (const auto& shape : shapes) {
        const Vec2 arm = shape->centroid() - total.center;
        total.inertia += shape->inertia() + shape->mass() * arm.dot(arm);
    }
    return total;
}

double Body::inertiaAbout(Vec2 localPoint) const {
    const Vec2 arm = localPoint - massData().center;
    return inertia() + mass() * arm.dot(arm);
}

void Body::massChanged() {
    cachedMass.reset();
    if (!simulated || !canMove()) return;  // left without mass, the solver cannot move it

    // Box2D takes the inertia about the origin and asserts that some is left about the centre.
    constexpr double FLOAT_MARGIN = 1e-5;
    const auto& [mass, inertia, center] = massData();
    // With mass 2 and the centre 100 pixels from the origin, this is 20000, and an inertia below
    // 0.2 is raised to 0.2 so that float rounding cannot swallow it.
    const double offset = mass * center.dot(center);
    const b2MassData data{static_cast<float>(mass), toMetres(center),
                          toSquareMetres(std::max(inertia, offset * FLOAT_MARGIN) + offset)};
    simulated->SetMassData(&data);
    simulated->SetAwake(true);
}

Vec2 Body::position() const {
    return simulated ? toPixels(simulated->GetPosition()) : savedPosition;
}

double Body::rotation() const {
    return simulated ? simulated->GetAngle() : savedRotation;
}

void Body::setPose(Vec2 position, double rotation) {
    if (simulated) {
        simulated->SetTransform(toMetres(position), rotation);
        simulated->SetAwake(true);
    } else if (position != savedPosition || rotation != savedRotation) {
        // On the shared scenery the shapes are placed by world coordinates, so a new pose means
        // building them anew; an unchanged one is spared that.
        detach();
        savedPosition = position;
        savedRotation = rotation;
        attach();
    }
}

Vec2 Body::velocity() const {
    return simulated ? toPixels(simulated->GetLinearVelocity()) : savedVelocity;
}

void Body::setVelocity(Vec2 velocity) {
    if (!canMove()) return;
    savedVelocity = velocity;
    if (simulated) simulated->SetLinearVelocity(toMetres(velocity));
}

double Body::angularVelocity() const {
    return simulated ? simulated->GetAngularVelocity() : savedAngularVelocity;
}

void Body::setAngularVelocity(double velocity) {
    if (!canMove()) return;
    savedAngularVelocity = velocity;
    if (simulated) simulated->SetAngularVelocity(velocity);
}

void Body::applyImpulse(Vec2 impulse, Vec2 worldPoint) {
    if (mass() > 0) setVelocity(velocity() + impulse / mass());
    // Only the part of the impulse across the arm turns the body: (0, 10) applied 5 pixels along x
    // from the centre gives 50.
    applyAngularImpulse((worldPoint - worldCenterOfMass()).cross(impulse));
}

void Body::applyAngularImpulse(double impulse) {
    if (inertia() > 0) setAngularVelocity(angularVelocity() + impulse / inertia());
}

std::optional<Contact> Body::findContact(bool (*accept)(const Body&)) const {
    if (!home) return {};
    for (b2ContactEdge* edge = carrier()->GetContactList(); edge; edge = edge->next) {
        b2Contact& contact = *edge->contact;
        // Sensors touch without any contact points, so they are passed over here.
        if (!contact.IsTouching() || contact.GetManifold()->pointCount == 0) continue;
        const Body* a = &shapeOf(contact.GetFixtureA()).body();
        const Body* b = &shapeOf(contact.GetFixtureB()).body();
        // The shared scenery body lists the contacts of everything that hangs on it, not just this
        // body's.
        if (a != this && b != this) continue;
        const Body* other = a == this ? b : a;
        if (accept && !accept(*other)) continue;

        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        const Vec2 fromAToB{manifold.normal.x, manifold.normal.y};
        // Box2D's normal points from A to B, so it is turned round when this body is A.
        return Contact{other, toPixels(manifold.points[0]), a == this ? -fromAToB : fromAToB};
    }
    return {};
}

b2Body* Body::carrier() const {
    return simulated ? simulated : home->scenery;
}

Vec2 Body::toCarrier(Vec2 localPoint) const {
    return simulated ? localPoint : localToWorld(localPoint);
}

void Body::attach() {
    if (!canMove()) {
        savedVelocity = {};
        savedAngularVelocity = 0;
    }
    if (!home) return;

    // Box2D walks all of its bodies several times a step, so those that stand still share one.
    // A frozen part of a compound keeps its own, and with it its contacts with the scenery.
    if (canMove() || (isDynamic() && inCompound)) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = toMetres(savedPosition);
        def.angle = savedRotation;
        def.bullet = isBullet;
        def.gravityScale = canMove() ? gravityScale : 0;
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        simulated = home->solver->CreateBody(&def);
        massChanged();
        setVelocity(savedVelocity);
        setAngularVelocity(savedAngularVelocity);
    }
    for (const auto& shape : shapes) shape->attach();
    for (Joint* joint : joints) joint->attach();
}

void Body::detach() {
    // Must come first, while the solver can still be asked. Joints and shapes go before the body,
    // because destroying a Box2D body also destroys what is attached to it and would leave their
    // pointers dangling.
    saveState();
    for (Joint* joint : joints) joint->detach();
    for (const auto& shape : shapes) shape->detach();
    if (simulated) home->solver->DestroyBody(simulated);
    simulated = nullptr;
}

void Body::saveState() {
    savedPosition = position();
    savedRotation = rotation();
    savedVelocity = velocity();
    savedAngularVelocity = angularVelocity();
}

}  // namespace physics
