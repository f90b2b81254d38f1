/*
 * Ties a joint's lifetime in the solver to its settings and its two bodies. `attach` may be called
 * whenever something changes: it builds the solver's joint, through the subclass's `build`, once
 * all conditions hold, and otherwise does nothing. Both bodies list the joint while it is in a
 * space, so that their own `attach` and `detach` carry it along.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/Solver.h"
#include "engine/physics/Space.h"

namespace physics {

Joint::Joint(BodyPtr body1, BodyPtr body2) : first(std::move(body1)), second(std::move(body2)) {}

Joint::~Joint() = default;

void Joint::setSpace(Space* space) {
    if (space == home) return;
    const JointPtr self = shared_from_this();
    if (home) {
        detach();
        std::erase(home->constraints, self);
        std::erase(first->joints, this);
        std::erase(second->joints, this);
    }
    home = space;
    if (home) {
        home->constraints.push_back(self);
        first->joints.push_back(this);
        second->joints.push_back(this);
        attach();
    }
}

void Joint::setActive(bool active) {
    if (active == isActive) return;
    isActive = active;
    rebuild();
}

void Joint::setIgnoreCollisions(bool ignore) {
    // Detaches under the old flag, so that a pair which was kept apart is filtered afresh before
    // the flag is cleared.
    detach();
    ignoresCollisions = ignore;
    attach();
}

b2Joint* Joint::create(b2JointDef& def) const {
    def.bodyA = first->carrier();
    def.bodyB = second->carrier();
    def.collideConnected = true;  // a carrier may hold all the scenery; `separates` decides instead
    def.bodyA->SetAwake(true);
    def.bodyB->SetAwake(true);
    return home->solver->CreateJoint(&def);
}

void Joint::rebuild() {
    detach();
    attach();
}

Vec2 Joint::carriedPoint(const Body& body, Vec2 point) {
    return body.toCarrier(point);
}

double Joint::carriedRotation(const Body& body) {
    return body.simulated ? 0 : body.rotation();
}

void Joint::attach() {
    if (simulated || !home || !isActive || first->home != home || second->home != home) return;
    // Two bodies on the shared scenery have one carrier, and Box2D cannot join a body to itself.
    if (first->carrier() == second->carrier()) return;
    // As when two traps hold one car: the solver would divide by the bodies' missing mass.
    if (!first->canMove() && !second->canMove()) return;
    simulated = build();
    refilter();
}

void Joint::detach() {
    if (!simulated) return;
    home->solver->DestroyJoint(simulated);
    // Cleared before `refilter`, because `separates` reads it to decide whether the pair may
    // collide.
    simulated = nullptr;
    refilter();
}

void Joint::refilter() const {
    if (!ignoresCollisions) return;
    // One side's fixtures are enough, as the pair's contacts involve both. The side with its own
    // solver body is taken, sparing the shared scenery.
    for (const auto& shape : (first->simulated ? first : second)->shapes) {
        if (shape->fixture) shape->fixture->Refilter();
    }
}

bool Joint::separates(const Body& other) const {
    return ignoresCollisions && simulated && (first.get() == &other || second.get() == &other);
}

}  // namespace physics
