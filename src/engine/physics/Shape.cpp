/*
 * Holds a shape's geometry and properties in pixels and mirrors them in a Box2D fixture on its
 * body's carrier. A new filter, sensor switch or radius rebuilds that fixture, while a new
 * material is written into the live one. Mass, centroid and inertia come from the shape's own
 * numbers, with or without a fixture, and the setters tell the owner when these may have changed.
 */
#include "engine/physics/Shape.h"

#include <algorithm>

#include "engine/geometry/Polygon.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Solver.h"

namespace physics {

namespace {
constexpr double MASS_PER_SQUARE_PIXEL = 0.001;
}

Shape::Shape(Body& body, const ShapeDef& def, double radius, std::vector<Vec2> corners)
    : owner(body),
      def(def),
      serial(nextSerial()),
      circleRadius(radius),
      corners(std::move(corners)) {}

void Shape::setMaterial(const Material& material) {
    if (material == def.material) return;
    const bool densityChanged = material.density != def.material.density;
    def.material = material;
    if (densityChanged) owner.massChanged();
    if (!fixture) return;

    fixture->SetFriction(std::max(0.0, material.dynamicFriction));
    fixture->SetRestitution(material.elasticity);
    // Box2D mixes friction and restitution into a contact when it is made, so shapes already
    // touching would keep the old values without these resets.
    for (b2ContactEdge* edge = fixture->GetBody()->GetContactList(); edge; edge = edge->next) {
        edge->contact->ResetFriction();
        edge->contact->ResetRestitution();
    }
}

void Shape::setFilter(const Filter& filter) {
    if (filter == def.filter) return;
    def.filter = filter;
    reattach();
}

void Shape::setSensor(bool sensor) {
    if (sensor == def.sensor) return;
    def.sensor = sensor;
    reattach();
}

void Shape::setRadius(double radius) {
    if (radius == circleRadius) return;
    circleRadius = radius;
    reattach();
}

double Shape::area() const {
    return isCircle() ? PI * circleRadius * circleRadius : Polygon::signedArea(corners);
}

bool Shape::meets(const Shape& other) const {
    const bool allowed = sensor() || other.sensor() ? filter().senses(other.filter())
                                                    : filter().collidesWith(other.filter());
    return allowed && std::ranges::none_of(owner.joints, [&](const Joint* joint) {
               return joint->separates(other.owner);
           });
}

// A density below 0 counts as 0. Radius 10 and density 1 give an area of 314 and a mass of 0.314.
double Shape::mass() const {
    return std::max(0.0, def.material.density) * area() * MASS_PER_SQUARE_PIXEL;
}

Vec2 Shape::centroid() const {
    return isCircle() ? circleCenter : Polygon::centroid(corners);
}

double Shape::inertia() const {
    if (isCircle()) return mass() * circleRadius * circleRadius / 2;
    const Vec2 middle = centroid();
    // Sums the second moments of the triangles between the centroid and each side, then scales by
    // mass over area. A square of side 2 gives four times 2 * 4 / 12, or 8/3, and so, with its
    // area of 4, an inertia of 2/3 of its mass.
    double moment = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i] - middle, b = corners[(i + 1) % corners.size()] - middle;
        moment += a.cross(b) * (a.dot(a) + a.dot(b) + b.dot(b)) / 12;
    }
    return mass() * moment / area();
}

void Shape::attach() {
    // With both groups 0 the shape gets no fixture and only adds to its body's mass.
    const bool onlyMass = def.filter.collisionGroup == 0 && def.filter.sensorGroup == 0;
    if (!owner.space() || onlyMass) return;

    b2CircleShape circle;
    circle.m_radius = toMetres(std::abs(circleRadius));
    circle.m_p = toMetres(owner.toCarrier(circleCenter));

    // Filled in by hand: Box2D's own hull builder asserts on small and thin polygons.
    b2PolygonShape polygon;
    polygon.m_count = static_cast<int>(corners.size());
    polygon.m_centroid = toMetres(owner.toCarrier(centroid()));
    for (int i = 0; i < polygon.m_count; ++i) {
        const Vec2 from = owner.toCarrier(corners[i]);
        const Vec2 to = owner.toCarrier(corners[(i + 1) % polygon.m_count]);
        const Vec2 normal = -(to - from).normalized().perpendicular();
        polygon.m_vertices[i] = toMetres(from);
        polygon.m_normals[i].Set(normal.x, normal.y);
    }

    // The density stays 0, since the body works out its own mass.
    b2FixtureDef fixtureDef;
    fixtureDef.shape = isCircle() ? static_cast<b2Shape*>(&circle) : &polygon;
    fixtureDef.friction = std::max(0.0, def.material.dynamicFriction);
    fixtureDef.restitution = def.material.elasticity;
    fixtureDef.isSensor = def.sensor;
    // shapeOf reads this pointer back, so the shape must keep its address while the fixture lives.
    fixtureDef.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    fixture = owner.carrier()->CreateFixture(&fixtureDef);
}

void Shape::detach() {
    if (fixture) fixture->GetBody()->DestroyFixture(fixture);
    fixture = nullptr;
}

// Detaching comes first, since attach overwrites the pointer to the old fixture. Destroying that
// one also drops its contacts, so Box2D asks the filter anew.
void Shape::reattach() {
    detach();
    attach();
    owner.massChanged();
}

}  // namespace physics
