#include "engine/physics/Seams.h"

#include <algorithm>
#include <span>

namespace physics {

namespace {

// A probe lies this far along a surface from a point, and this far above it, in metres.
constexpr float PROBE_REACH = 3 / PIXELS_PER_METRE;
constexpr float PROBE_LIFT = 0.02 / PIXELS_PER_METRE;

const b2PolygonShape& polygonOf(const b2Fixture& fixture) {
    return static_cast<const b2PolygonShape&>(*fixture.GetShape());
}

bool isPiece(b2Fixture& fixture) {
    return !bodyOf(fixture.GetBody()) && fixture.GetType() == b2Shape::e_polygon &&
           !fixture.IsSensor();
}

/// The other pieces of scenery around one that something touches. The scenery's frame is the
/// world's.
class Neighbours : private b2QueryCallback {
public:
    Neighbours(b2Fixture& piece, b2Fixture& visitor) : piece(piece), visitor(visitor) {}

    /// The one that covers a point just above a surface.
    const b2Fixture* covering(b2Vec2 point, b2Vec2 normal) {
        probe = point + PROBE_LIFT * normal;
        found = nullptr;
        piece.GetBody()->GetWorld()->QueryAABB(this, {probe, probe});
        return found;
    }

    /// The one that keeps a corner from standing out in the direction of `normal`.
    const b2Fixture* hiding(b2Vec2 corner, b2Vec2 normal) {
        const b2Vec2 along = PROBE_REACH * normal.Skew();
        const b2Fixture* ahead = covering(corner + along, normal);
        return ahead ? ahead : covering(corner - along, normal);
    }

private:
    bool ReportFixture(b2Fixture* other) override {
        if (other != &piece && isPiece(*other) && other->TestPoint(probe) &&
            shapeOf(other).meets(shapeOf(&visitor))) {
            found = other;
        }
        return !found;
    }

    b2Fixture &piece, &visitor;
    b2Vec2 probe;
    const b2Fixture* found = nullptr;
};

/// The side of a polygon that a point is furthest in front of.
int sideFacing(const b2PolygonShape& polygon, b2Vec2 point) {
    const auto height = [&](int i) {
        return b2Dot(polygon.m_normals[i], point - polygon.m_vertices[i]);
    };
    int best = 0;
    for (int i = 1; i < polygon.m_count; ++i) {
        if (height(i) > height(best)) best = i;
    }
    return best;
}

/// A circle that meets a hidden corner is pushed as by the surface that it rolls on.
void smoothForCircle(b2Manifold& manifold, b2Fixture& piece, b2Fixture& circle) {
    const b2PolygonShape& polygon = polygonOf(piece);
    const std::span corners(polygon.m_vertices, polygon.m_count);
    if (std::ranges::find(corners, manifold.localPoint) == corners.end()) return;

    if (const auto* other =
            Neighbours(piece, circle).hiding(manifold.localPoint, manifold.localNormal)) {
        const b2Vec2 center = circle.GetBody()->GetWorldPoint(manifold.points[0].localPoint);
        manifold.localNormal = polygonOf(*other).m_normals[sideFacing(polygonOf(*other), center)];
    }
}

/// Whether a polygon meets a piece only where other pieces cover it.
bool isBuried(const b2Manifold& manifold, bool onSideOfPiece, b2Fixture& piece,
              b2Fixture& visitor) {
    Neighbours neighbours(piece, visitor);
    const b2Body& body = *visitor.GetBody();
    const std::span points(manifold.points, manifold.pointCount);
    return std::ranges::all_of(points, [&](const b2ManifoldPoint& point) {
        if (!onSideOfPiece) {
            return neighbours.hiding(point.localPoint, -body.GetWorldVector(manifold.localNormal));
        }
        // The point is the visitor's and may lie just past the side's end: look a little inwards.
        const b2Vec2 along = manifold.localNormal.Skew();
        const float offset =
            b2Dot(body.GetWorldPoint(point.localPoint) - manifold.localPoint, along);
        const float inwards = offset - std::clamp(offset, -PROBE_REACH, PROBE_REACH);
        return neighbours.covering(manifold.localPoint + inwards * along, manifold.localNormal);
    });
}

}  // namespace

void Seams::PreSolve(b2Contact* contact, const b2Manifold*) {
    b2Fixture &a = *contact->GetFixtureA(), &b = *contact->GetFixtureB();
    b2Manifold& manifold = *contact->GetManifold();
    if (b.GetType() == b2Shape::e_circle) {
        if (isPiece(a)) smoothForCircle(manifold, a, b);
    } else if (isPiece(a)) {
        contact->SetEnabled(!isBuried(manifold, manifold.type == b2Manifold::e_faceA, a, b));
    } else if (isPiece(b)) {
        contact->SetEnabled(!isBuried(manifold, manifold.type == b2Manifold::e_faceB, b, a));
    }
}

}  // namespace physics
