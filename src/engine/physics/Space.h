#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Listener.h"

class b2World;

namespace physics {

class Compound;
class Touches;

/// A half line of limited length; `direction` may have any length above 0.
struct Ray {
    Vec2 origin;
    Vec2 direction{0, 1};
    double maxDistance = 0;
};

/// Where a ray met a surface.
struct RayHit {
    Body* body = nullptr;
    Vec2 point;
    Vec2 normal;
};

/// A world of bodies and joints. Static and frozen bodies add nothing to the cost of a step, and
/// the same calls in the same order give the same motion.
class Space {
public:
    explicit Space(Vec2 gravity);
    Space(const Space&) = delete;
    Space& operator=(const Space&) = delete;
    ~Space();

    Vec2 gravity() const { return acceleration; }
    void setGravity(Vec2 gravity);

    /// A static body without shapes at the origin, for joints to hold on to. It is always there.
    const BodyPtr& world() const { return worldBody; }

    /// The bodies and joints in the space, in no useful order and without `world`.
    const std::vector<BodyPtr>& bodies() const { return members; }
    const std::vector<std::shared_ptr<Joint>>& joints() const { return constraints; }

    /// Not to be called from a listener.
    void addListener(Listener listener);

    /// Advances by `seconds` and then calls the listeners, which may change anything.
    void step(double seconds);

    /// Takes out every joint, body and compound. The listeners and the gravity stay.
    void clear();

    /// Visits the dynamic bodies that are awake; `visit` must leave the space as it is.
    void forEachAwakeBody(void (*visit)(const Body&)) const;

    /// The nearest solid shape on the ray that a shape with this filter would collide with.
    std::optional<RayHit> rayCast(const Ray& ray, const Filter& filter) const;

    // Both queries replace the contents of `found` with bodies in the order of their creation.
    // They find sensors too, but no shape whose filter meets nothing at all.
    void bodiesUnderPoint(Vec2 point, std::vector<BodyPtr>& found) const;

    /// The other bodies that overlap `body`, which must be in this space.
    void bodiesOverlapping(const Body& body, std::vector<BodyPtr>& found) const;

private:
    friend class Body;
    friend class Compound;
    friend class Joint;
    friend class Shape;

    void createSolver();
    static void sortByAge(std::vector<BodyPtr>& bodies);

    Vec2 acceleration;
    std::unique_ptr<b2World> solver;
    b2Body* scenery = nullptr;
    std::unique_ptr<Touches> touches;
    BodyPtr worldBody;
    std::vector<BodyPtr> members;
    std::vector<std::shared_ptr<Joint>> constraints;
    std::vector<Compound*> compounds;
};

}  // namespace physics
