#pragma once

#include <memory>
#include <optional>

#include "engine/physics/Body.h"

class b2Joint;
struct b2JointDef;

namespace physics {

/// How a soft joint gives way.
struct Spring {
    double frequency = 10;  ///< Hz
    double damping = 1;     ///< 1 is critical
};

/// The base of the joints in Joints.h. A joint holds while it is active and in one space with both
/// of its bodies; it lets go when one of them leaves and holds again when that one returns.
class Joint : public std::enable_shared_from_this<Joint> {
public:
    Joint(const Joint&) = delete;
    Joint& operator=(const Joint&) = delete;
    virtual ~Joint();

    Body& body1() const { return *first; }
    Body& body2() const { return *second; }

    Space* space() const { return home; }

    /// Puts the joint into a space, which then shares its ownership, or with null takes it out.
    void setSpace(Space* space);

    bool active() const { return isActive; }
    void setActive(bool active);

    /// Whether the two bodies pass through each other while the joint holds; at first they don't.
    void setIgnoreCollisions(bool ignore);

protected:
    Joint(BodyPtr body1, BodyPtr body2);

    /// Fills in the bodies and makes the solver's joint.
    b2Joint* create(b2JointDef& def) const;

    /// Takes over changed settings.
    void rebuild();

    // From a body's frame to the frame of the solver's body that carries it.
    static Vec2 carriedPoint(const Body& body, Vec2 point);
    static double carriedRotation(const Body& body);

    b2Joint* simulated = nullptr;

private:
    friend class Body;
    friend class Shape;
    friend class Space;

    virtual b2Joint* build() = 0;
    virtual void beforeStep(double /*step*/) {}

    void attach();
    void detach();
    void refilter() const;
    bool separates(const Body& other) const;

    BodyPtr first;
    BodyPtr second;
    Space* home = nullptr;
    bool isActive = true;
    bool ignoresCollisions = false;
};

using JointPtr = std::shared_ptr<Joint>;

}  // namespace physics
