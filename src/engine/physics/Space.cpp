/*
 * Runs a Box2D world for the bodies and joints of a space and answers ray and overlap queries on
 * it. A step passes torques and joint updates to the solver, lets it advance, and only then has
 * Touches call the listeners. Lengths are in pixels outside and are converted on the way into
 * Box2D and back. The gravity is kept here as well as in the solver, because clear replaces the
 * solver and the new one has to start with it.
 */
#include "engine/physics/Space.h"

#include <algorithm>

#include "engine/physics/Compound.h"
#include "engine/physics/Seams.h"
#include "engine/physics/Solver.h"
#include "engine/physics/Touches.h"

namespace physics {

namespace {

constexpr int VELOCITY_ITERATIONS = 10;
constexpr int POSITION_ITERATIONS = 10;

// Takes the place of Box2D's own test of categories and masks, so the solver goes by the same rule
// that Touches checks before it reports a begin.
class ShapeFilter : public b2ContactFilter {
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return shapeOf(a).meets(shapeOf(b)); }
};

class NearestHit : public b2RayCastCallback {
public:
    explicit NearestHit(const Filter& filter) : filter(filter) {}

    std::optional<RayHit> hit;

private:
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        constexpr float IGNORE = -1;
        const Shape& shape = shapeOf(fixture);
        if (shape.sensor() || !shape.filter().collidesWith(filter)) return IGNORE;
        hit = {&shape.body(), toPixels(point), {normal.x, normal.y}};
        // Cuts the ray off at this hit, so whatever is reported later lies no further away and may
        // overwrite it. After a hit at 0.6 of the length, one at 0.8 no longer counts, but one at
        // 0.3 does.
        return fraction;
    }

    Filter filter;
};

/// Appends the bodies of the fixtures near `area` that pass a test.
template <class Test>
void query(const b2World& solver, const b2AABB& area, std::vector<BodyPtr>& found, Test test) {
    struct Query : b2QueryCallback {
        Query(std::vector<BodyPtr>& found, Test& test) : found(found), test(test) {}
        bool ReportFixture(b2Fixture* fixture) override {
            // A body turns up once for each fixture that passes, so callers finish with sortByAge,
            // which drops the repeats.
            if (test(*fixture)) found.push_back(shapeOf(fixture).body().shared_from_this());
            return true;
        }
        std::vector<BodyPtr>& found;
        Test& test;
    } callback(found, test);
    solver.QueryAABB(&callback, area);
}

}  // namespace

Space::Space(Vec2 gravity)
    : acceleration(gravity),
      touches(std::make_unique<Touches>()),
      worldBody(Body::create(BodyType::Static)) {
    createSolver();
    worldBody->home = this;
}

Space::~Space() {
    clear();
    // Someone may still hold the world body through a BodyPtr after the space is gone.
    worldBody->home = nullptr;
}

void Space::createSolver() {
    // Box2D keeps bare pointers to both, so they must outlive every world. They hold no state and
    // can serve all spaces.
    static ShapeFilter filter;
    static Seams seams;
    solver = std::make_unique<b2World>(toMetres(acceleration));
    solver->SetContactFilter(&filter);
    solver->SetContactListener(&seams);
    const b2BodyDef def;
    scenery = solver->CreateBody(&def);
}

void Space::setGravity(Vec2 gravity) {
    acceleration = gravity;
    solver->SetGravity(toMetres(gravity));
    // A sleeping body would not feel the new gravity until something woke it.
    for (b2Body* body = solver->GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
}

void Space::addListener(Listener listener) {
    touches->addListener(std::move(listener));
}

void Space::step(double seconds) {
    for (b2Body* carrier = solver->GetBodyList(); carrier; carrier = carrier->GetNext()) {
        const Body* body = bodyOf(carrier);
        // Box2D clears torques after a step, so a lasting one is applied each time. It is divided
        // by 50 twice: 2500 becomes 1.
        if (body && body->torque() != 0) carrier->ApplyTorque(toSquareMetres(body->torque()), true);
    }
    for (const JointPtr& joint : constraints) {
        if (joint->simulated) joint->beforeStep(seconds);
    }
    solver->Step(seconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    // Box2D locks its world during Step, so listeners that add or remove bodies have to wait until
    // it returns.
    touches->report(*solver);
}

void Space::clear() {
    // Goes first, since the pairs point at shapes that may die with their bodies. The loops below
    // end only because setSpace(nullptr) takes the last entry off its list.
    touches->forgetAll();
    while (!constraints.empty()) constraints.back()->setSpace(nullptr);
    while (!compounds.empty()) compounds.back()->setSpace(nullptr);
    while (!members.empty()) members.back()->setSpace(nullptr);

    // Box2D's order of solving depends on what it has held before, so each use gets a new one.
    createSolver();
}

void Space::forEachAwakeBody(void (*visit)(const Body&)) const {
    for (b2Body* carrier = solver->GetBodyList(); carrier; carrier = carrier->GetNext()) {
        // The scenery's carrier has no Body, so it must be ruled out before bodyOf is
        // dereferenced.
        if (carrier != scenery && carrier->IsAwake()) visit(*bodyOf(carrier));
    }
}

std::optional<RayHit> Space::rayCast(const Ray& ray, const Filter& filter) const {
    const b2Vec2 from = toMetres(ray.origin);
    const b2Vec2 to = toMetres(ray.origin + ray.direction.normalized() * ray.maxDistance);
    // Covers a ray of no length, and one with a NaN in it, for which a plain test for 0 would
    // fail.
    if (!(b2DistanceSquared(from, to) > 0)) return {};
    NearestHit nearest(filter);
    solver->RayCast(&nearest, from, to);
    return nearest.hit;
}

void Space::bodiesUnderPoint(Vec2 point, std::vector<BodyPtr>& found) const {
    found.clear();
    const b2Vec2 at = toMetres(point);
    query(*solver, {at, at}, found, [&](b2Fixture& fixture) { return fixture.TestPoint(at); });
    sortByAge(found);
}

void Space::bodiesOverlapping(const Body& body, std::vector<BodyPtr>& found) const {
    found.clear();
    for (const auto& shape : body.shapes) {
        const b2Fixture* own = shape->fixture;
        if (!own) continue;
        // Box2D's stored box is a little larger than the shape and serves only to find candidates;
        // b2TestOverlap decides.
        query(*solver, own->GetAABB(0), found, [&](b2Fixture& other) {
            return &shapeOf(&other).body() != &body &&
                   b2TestOverlap(own->GetShape(), 0, other.GetShape(), 0,
                                 own->GetBody()->GetTransform(), other.GetBody()->GetTransform());
        });
    }
    sortByAge(found);
}

void Space::sortByAge(std::vector<BodyPtr>& bodies) {
    // Sorting by serial puts repeats side by side, as unique needs, and gives the same order in
    // every run, which sorting by address would not.
    std::ranges::sort(bodies, {}, [](const BodyPtr& body) { return body->serial; });
    bodies.erase(std::unique(bodies.begin(), bodies.end()), bodies.end());
}

}  // namespace physics
