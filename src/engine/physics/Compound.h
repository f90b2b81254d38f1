#pragma once

#include <vector>

#include "engine/physics/Joint.h"

namespace physics {

/// Bodies and joints that enter and leave a space together.
class Compound {
public:
    Compound() = default;
    Compound(const Compound&) = delete;
    Compound& operator=(const Compound&) = delete;
    ~Compound();

    /// Adding a member again changes nothing.
    void add(const BodyPtr& body);
    void add(const JointPtr& joint);

    /// Takes a member out of the compound and out of its space.
    void remove(const BodyPtr& body);
    void remove(const JointPtr& joint);

    Space* space() const { return home; }
    void setSpace(Space* space);

    double mass() const;
    Vec2 centerOfMass() const;

private:
    std::vector<BodyPtr> bodies;
    std::vector<JointPtr> joints;
    Space* home = nullptr;
};

}  // namespace physics
