#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/geometry/Vec2.h"
#include "engine/physics/Shape.h"

class b2Body;

namespace physics {

class Body;
class Compound;
class Joint;
class Space;

using BodyPtr = std::shared_ptr<Body>;

enum class BodyType { Static, Dynamic };

/// The base of whatever a game keeps on its bodies.
struct UserData {
    virtual ~UserData() = default;
};

/// A place where a body rests on or strikes another.
struct Contact {
    const Body* other = nullptr;
    Vec2 point;
    Vec2 normal;  ///< Points from the other body towards this one.
};

/// A rigid body, in pixels, radians and seconds. It keeps its shapes and its state in a space and
/// out of it, and everything about it may be changed at any time, from a listener too.
class Body : public std::enable_shared_from_this<Body> {
public:
    static BodyPtr create(BodyType type, Vec2 position = {}, double rotation = 0);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    /// The space that the body is in, or null.
    Space* space() const { return home; }

    /// Puts the body into a space, which then shares its ownership, or with null takes it out.
    /// A body that leaves is forgotten by the listeners: nothing more is reported of it.
    void setSpace(Space* space);

    BodyType type() const { return kind; }
    void setType(BodyType type);
    bool isDynamic() const { return kind == BodyType::Dynamic; }
    bool isStatic() const { return kind == BodyType::Static; }

    /// A frozen body stays dynamic, but has no velocity and can neither move nor turn.
    bool frozen() const { return isFrozen; }
    void setFrozen(bool frozen);

    /// Continuous collision against other moving bodies; against static ones it is always on.
    bool bullet() const { return isBullet; }
    void setBullet(bool bullet);

    void setGravityScale(double scale);

    Tags tags() const { return marks; }
    bool hasTag(Tags tag) const { return marks.intersects(tag); }

    /// A tagged body's touch begins with its first pair of shapes and ends with its last.
    void addTag(Tags tag) { marks = marks | tag; }

    Shape& addCircle(double radius, const ShapeDef& def);

    /// A size too small to have an area is enlarged to a speck.
    Shape& addBox(double width, double height, const ShapeDef& def, Vec2 center = {});

    /// Adds one shape for each convex piece of any outline: none for a degenerate one.
    std::vector<Shape*> addPolygon(std::span<const Vec2> outline, const ShapeDef& def);

    void removeShape(Shape& shape);
    std::size_t shapeCount() const { return shapes.size(); }
    Shape& shape(std::size_t index) const { return *shapes.at(index); }

    /// Moves the origin to the centre of mass; the shapes keep their place in the world.
    void align();

    double mass() const { return massData().mass; }
    double inertia() const { return massData().inertia; }  ///< About the centre of mass.
    double inertiaAbout(Vec2 localPoint) const;
    Vec2 worldCenterOfMass() const { return localToWorld(massData().center); }

    Vec2 position() const;
    void setPosition(Vec2 position) { setPose(position, rotation()); }

    /// Not wrapped: it keeps counting over full turns.
    double rotation() const;
    void setRotation(double rotation) { setPose(position(), rotation); }
    void setPose(Vec2 position, double rotation);

    Vec2 localToWorld(Vec2 point) const { return position() + point.rotated(rotation()); }
    Vec2 worldToLocal(Vec2 point) const { return (point - position()).rotated(-rotation()); }

    /// Static and frozen bodies ignore velocities and impulses: unfreeze first.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    double angularVelocity() const;
    void setAngularVelocity(double velocity);
    void applyImpulse(Vec2 impulse, Vec2 worldPoint);
    void applyAngularImpulse(double impulse);

    /// Acts in every step until it is changed.
    double torque() const { return steadyTorque; }
    void setTorque(double torque) { steadyTorque = torque; }

    /// The first solid contact with a body that `accept` agrees to; null agrees to all.
    std::optional<Contact> findContact(bool (*accept)(const Body&) = nullptr) const;

    std::unique_ptr<UserData> userData;

private:
    friend class Compound;
    friend class Joint;
    friend class Shape;
    friend class Space;
    friend class Touches;

    struct MassData {
        double mass = 0;
        double inertia = 0;
        Vec2 center;
    };

    Body(BodyType type, Vec2 position, double rotation);

    Shape& addShape(const ShapeDef& def, double radius, std::vector<Vec2> corners);
    const MassData& massData() const;
    void massChanged();
    bool canMove() const { return isDynamic() && !isFrozen; }

    /// The solver's body that carries the shapes: its own, or the one shared by all scenery.
    b2Body* carrier() const;
    Vec2 toCarrier(Vec2 localPoint) const;

    void attach();
    void detach();
    void saveState();

    std::uint64_t serial;
    BodyType kind;
    bool isFrozen = false;
    bool isBullet = false;
    bool inCompound = false;
    double gravityScale = 1;
    double steadyTorque = 0;
    Tags marks;
    std::vector<std::unique_ptr<Shape>> shapes;
    std::vector<Joint*> joints;
    mutable std::optional<MassData> cachedMass;

    // The state while the solver has no body of its own for this one.
    Vec2 savedPosition;
    double savedRotation;
    Vec2 savedVelocity;
    double savedAngularVelocity = 0;

    Space* home = nullptr;
    std::size_t indexInSpace = 0;
    b2Body* simulated = nullptr;
};

}  // namespace physics
