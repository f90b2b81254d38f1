#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry/Vec2.h"
#include "engine/physics/Filter.h"
#include "engine/physics/Material.h"
#include "engine/physics/Tags.h"

class b2Fixture;

namespace physics {

class Body;
class Joint;

/// Everything about a new shape but its geometry.
struct ShapeDef {
    Material material;
    Filter filter;
    bool sensor = false;
    Tags tags;  ///< A tagged shape begins and ends its own touches.
};

/// A circle or a convex polygon, made and owned by its body.
class Shape {
public:
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    Body& body() const { return owner; }
    Tags tags() const { return def.tags; }

    const Material& material() const { return def.material; }
    void setMaterial(const Material& material);
    const Filter& filter() const { return def.filter; }
    void setFilter(const Filter& filter);
    bool sensor() const { return def.sensor; }
    void setSensor(bool sensor);

    bool isCircle() const { return corners.empty(); }
    double radius() const { return circleRadius; }
    void setRadius(double radius);

    /// A polygon's corners in its body's frame, clockwise on screen.
    const std::vector<Vec2>& vertices() const { return corners; }

    double area() const;

    /// Whether the filters and the bodies' joints let the two shapes collide or sense each other.
    bool meets(const Shape& other) const;

private:
    friend class Body;
    friend class Joint;
    friend class Space;
    friend class Touches;

    Shape(Body& body, const ShapeDef& def, double radius, std::vector<Vec2> corners);

    double mass() const;
    Vec2 centroid() const;
    double inertia() const;  ///< About the centroid.

    void attach();
    void detach();
    void reattach();

    Body& owner;
    ShapeDef def;
    std::uint64_t serial;
    double circleRadius;
    Vec2 circleCenter;
    std::vector<Vec2> corners;
    b2Fixture* fixture = nullptr;
};

}  // namespace physics
