/*
 * Moves a group of bodies and joints, which it co-owns, into and out of a space together. The
 * space lists the compound by plain pointer, so the destructor leaves the space first.
 */
#include "engine/physics/Compound.h"

#include <algorithm>

#include "engine/physics/Space.h"

namespace physics {

Compound::~Compound() {
    setSpace(nullptr);
}

void Compound::add(const BodyPtr& body) {
    if (std::ranges::find(bodies, body) != bodies.end()) return;
    bodies.push_back(body);
    // Set before the body enters, since `Body::attach` reads it to choose a frozen body's carrier.
    body->inCompound = true;
    body->setSpace(home);
}

void Compound::add(const JointPtr& joint) {
    if (std::ranges::find(joints, joint) != joints.end()) return;
    joints.push_back(joint);
    joint->setSpace(home);
}

void Compound::remove(const BodyPtr& body) {
    // The argument may be a reference into the very vector that is erased from.
    const BodyPtr member = body;
    if (std::erase(bodies, member) == 0) return;
    member->setSpace(nullptr);
    member->inCompound = false;
}

void Compound::remove(const JointPtr& joint) {
    const JointPtr member = joint;
    if (std::erase(joints, member) > 0) member->setSpace(nullptr);
}

void Compound::setSpace(Space* space) {
    if (space == home) return;
    if (home) std::erase(home->compounds, this);
    home = space;
    if (home) home->compounds.push_back(this);
    for (const BodyPtr& body : bodies) body->setSpace(space);
    for (const JointPtr& joint : joints) joint->setSpace(space);
}

double Compound::mass() const {
    double total = 0;
    for (const BodyPtr& body : bodies) total += body->mass();
    return total;
}

Vec2 Compound::centerOfMass() const {
    Vec2 moment;
    for (const BodyPtr& body : bodies) moment += body->worldCenterOfMass() * body->mass();
    // Masses 1 at x = 0 and 3 at x = 8 give 24 / 4 = 6; without mass the result is the zero
    // vector.
    return mass() > 0 ? moment / mass() : Vec2{};
}

}  // namespace physics
