/*
 * Checks the physics space through small scenes whose results can be worked out by hand. Lengths
 * are in pixels, y points down and gravity is 1000 pixels per second squared, so a free fall
 * covers about 500 pixels in the first second. The helpers place bodies and joints in one shared
 * space, run() advances it in steps of a sixtieth, and sensor touches are collected in a string
 * whose order of signs is then compared.
 */
#include "engine/physics/Space.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/geometry/Polygon.h"
#include "engine/physics/Compound.h"
#include "engine/physics/Joints.h"

namespace physics {
namespace {

constexpr double STEP = 1.0 / 60;
constexpr Tags MOVER = Tags::numbered(0), ZONE = Tags::numbered(1);

class SpaceTest : public testing::Test {
protected:
    // The space keeps the body alive, so callers may drop the result. They may also move the body
    // to another space afterwards.
    BodyPtr box(BodyType type, Vec2 position, Vec2 size = {20, 20}, const ShapeDef& def = {}) {
        BodyPtr body = Body::create(type, position);
        body->addBox(size.x, size.y, def);
        body->setSpace(&space);
        return body;
    }

    /// Its top is at y 0.
    BodyPtr floor() { return box(BodyType::Static, {0, 50}, {2000, 100}); }

    BodyPtr zone(Vec2 position) {
        BodyPtr body = box(BodyType::Static, position, {100, 100}, {.sensor = true});
        body->addTag(ZONE);
        return body;
    }

    /// Writes "+" for each begin and "-" for each end.
    void logTouches() {
        for (Event event : {Event::Begin, Event::End}) {
            // The order of the two tags decides the order of the bodies: the zone arrives as
            // touch.second, whichever body was created first.
            space.addListener({event, Interaction::Sensor, MOVER, ZONE, [this](const Touch& touch) {
                                   EXPECT_TRUE(touch.second.hasTag(ZONE));
                                   log += touch.event == Event::Begin ? '+' : '-';
                               }});
        }
    }

    template <class J, class... Args>
    std::shared_ptr<J> join(Args... args) {
        // The joint works only once it is in the space. Callers may still change it afterwards,
        // for example with setSpring().
        auto joint = std::make_shared<J>(args...);
        joint->setSpace(&space);
        return joint;
    }

    void run(double seconds) {
        // Rounded to whole steps: 0.1 s gives 6.
        for (long i = std::lround(seconds / STEP); i > 0; --i) space.step(STEP);
    }

    Space space{{0, 1000}};
    std::string log;
};

TEST_F(SpaceTest, MassImpulseAndTorqueAreInPixels) {
    const BodyPtr body = box(BodyType::Dynamic, {}, {100, 20});
    body->setGravityScale(0);
    // 100 * 20 = 2000 square pixels weigh 2, so a density of 1 means 1 for every 1000 square
    // pixels.
    EXPECT_DOUBLE_EQ(body->mass(), 2);
    EXPECT_NEAR(body->inertia(), 2 * (100 * 100 + 20 * 20) / 12.0, 1e-9);

    // The speed becomes 100 / 2 = 50. The impulse acts 26 to the right of the centre, so the spin
    // becomes 26 * 100 / 1733.3 = 1.5.
    body->applyImpulse({0, 100}, {26, 0});
    EXPECT_NEAR(body->velocity().y, 50, 1e-3);
    EXPECT_NEAR(body->angularVelocity(), 1.5, 1e-3);
    // A torque equal to the inertia adds 1 radian per second each second. After 2 s the spin is
    // 1.5 + 2 and the angle 1.5 * 2 + 2² / 2 = 5.
    body->setTorque(body->inertia());
    run(2);
    EXPECT_NEAR(body->angularVelocity(), 3.5, 1e-2);
    EXPECT_NEAR(body->position().y, 100, 0.1);
    EXPECT_NEAR(body->rotation(), 5, 0.05);
}

TEST_F(SpaceTest, ABodyTagTouchesOnceAndAShapeTagOnceForEachShape) {
    logTouches();
    zone({0, 200});
    for (bool onBody : {true, false}) {
        const BodyPtr body = Body::create(BodyType::Dynamic);
        // The boxes lie 30 apart and the zone is 100 deep, so both are inside before the first one
        // leaves. That is why the shape tags give "++--" and not "+-+-".
        for (double y : {0, 30}) body->addBox(20, 20, {.tags = onBody ? Tags{} : MOVER}, {0, y});
        if (onBody) body->addTag(MOVER);
        body->setSpace(&space);
        log.clear();
        run(1);
        EXPECT_EQ(log, onBody ? "+-" : "++--");
    }
}

TEST_F(SpaceTest, RebuildingAShapeGoesUnnoticedButLeavingTheSpaceStartsAfresh) {
    logTouches();
    zone({});
    const BodyPtr body = Body::create(BodyType::Dynamic);
    Shape& circle = body->addCircle(10, {.tags = MOVER});
    body->setGravityScale(0);
    body->setSpace(&space);
    run(0.1);
    // A new radius must not show up as an end and a fresh begin while the circle stays in the
    // zone.
    circle.setRadius(20);
    run(0.1);
    EXPECT_EQ(log, "+");

    // Leaving the space forgets the touch without reporting its end, so the return logs a second
    // "+".
    body->setSpace(nullptr);
    body->setSpace(&space);
    run(0.1);
    EXPECT_EQ(log, "++");
}

TEST_F(SpaceTest, AListenerMayDestroyWhatLaterReportsOfTheStepAreAbout) {
    for (bool everything : {false, true}) {
        // Without gravity the two movers stay where they are, both inside the zone, and so both
        // begin to touch it in the same step.
        Space own({});
        int calls = 0;
        own.addListener({Event::Begin, Interaction::Sensor, MOVER, ZONE, [&](const Touch& touch) {
                             ++calls;
                             // Either way the first report takes the zone out of the space, and
                             // the second one, already due, must be dropped. The body has to
                             // remain readable until the listener returns, even after clear().
                             everything ? own.clear() : touch.second.setSpace(nullptr);
                             EXPECT_EQ(touch.second.space(), nullptr);
                         }});
        zone({})->setSpace(&own);
        for (double x : {-30, 30}) {
            box(BodyType::Dynamic, {x, 0}, {20, 20}, {.tags = MOVER})->setSpace(&own);
        }
        own.step(STEP);
        // Would bring out a report held over from the first step.
        own.step(STEP);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(SpaceTest, AFrozenBodyStaysPutIsSensedAndFallsWhenFreed) {
    logTouches();
    for (bool inCompound : {false, true}) {
        Compound compound;
        const BodyPtr frozen = zone({0, 200});
        // A dynamic sensor has nothing to rest on, so only being frozen can keep it in place.
        frozen->setType(BodyType::Dynamic);
        if (inCompound) compound.add(frozen);
        compound.setSpace(&space);
        frozen->setFrozen(true);
        frozen->setVelocity({100, 0});
        // Both anchors meet at {50, 200}. The partner falls and pulls at the frozen body, which
        // must not yield at all: the position is compared exactly.
        join<PivotJoint>(frozen, box(BodyType::Dynamic, {200, 200}), Vec2{50, 0}, Vec2{-150, 0});
        // This filter lets the box collide with nothing, yet the zone still senses it as it falls
        // through.
        box(BodyType::Dynamic, {}, {20, 20}, {.filter = {0, 0}, .tags = MOVER});
        log.clear();
        run(1);
        EXPECT_EQ(log, "+-");
        EXPECT_EQ(frozen->position(), (Vec2{0, 200}));
        EXPECT_EQ(frozen->rotation(), 0);

        frozen->setFrozen(false);
        run(1);
        EXPECT_GT(frozen->position().y, 500);
        space.clear();
    }
}

TEST_F(SpaceTest, ARestingBodyKnowsItsContactAndFallsWhenThatGoes) {
    const BodyPtr ground = floor();
    const BodyPtr ball = Body::create(BodyType::Dynamic, {30, -40});
    ball->addCircle(10, {});
    ball->setSpace(&space);
    // The ball starts with its lower edge 30 above the ground, so there is nothing to find yet.
    EXPECT_FALSE(ball->findContact());
    run(2);
    const auto contact = ball->findContact();
    ASSERT_TRUE(contact);
    EXPECT_EQ(contact->other, ground.get());
    EXPECT_NEAR((contact->point - Vec2{30, 0}).length(), 0, 1);
    // The normal points from the ground towards the ball, which is upwards.
    EXPECT_NEAR(contact->normal.y, -1, 1e-6);
    EXPECT_FALSE(ball->findContact([](const Body& other) { return other.isDynamic(); }));

    // The ground now accepts only category 2. The change has to reach a ball already lying still,
    // or it would go on resting on a contact that no longer counts.
    ground->shape(0).setFilter({.collisionMask = 2});
    run(1);
    EXPECT_GT(ball->position().y, 400);
}

TEST_F(SpaceTest, NothingCatchesOnTheSeamsOfTheScenery) {
    constexpr Material ICE{.dynamicFriction = 0};
    // The 200 tiles span 7400 pixels, enough for the longest slide of 1500 * 4 s = 6000. Without
    // friction, any change of velocity comes from the seams.
    for (int i = 0; i < 200; ++i) box(BodyType::Static, {40000 + i * 37.0, 50}, {37, 100}, {ICE});
    for (double speed : {30, 400, 1500}) {
        for (int corners : {0, 4, 6}) {
            const BodyPtr body = Body::create(BodyType::Dynamic, {40000, -30});
            if (corners == 0) body->addCircle(20, {});
            if (corners == 4) body->addBox(80, 30, {});
            if (corners == 6) body->addPolygon(Polygon::regular(50, 20, 6), {});
            body->setSpace(&space);
            // Gives the body time to land, so that the landing does not count as roughness.
            run(0.4);
            body->setVelocity({speed, 0});
            double roughest = 0;
            for (int i = 0; i < 240; ++i) {
                space.step(STEP);
                roughest = std::max(roughest, (body->velocity() - Vec2{speed, 0}).length());
            }
            // The allowance grows with the speed: 1.3 at 30, 16 at 1500.
            EXPECT_LT(roughest, 1 + speed / 100) << corners << " corners at " << speed;
            body->setSpace(nullptr);
        }
    }
}

TEST_F(SpaceTest, RaysSkipSensorsAndWhatTheyCannotCollideWithWhileQueriesFindAll) {
    const BodyPtr ground = floor(), sensor = zone({0, -40});
    const BodyPtr ghost = box(BodyType::Dynamic, {0, -60}, {20, 20}, {.filter = {2, 2}});
    // The ray ends at y 1, just below the top of the ground, and passes through the sensor and the
    // ghost on its way. Its direction need not have a length of 1.
    const auto hit = space.rayCast({{0, -200}, {0, 5}, 201}, {});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, ground.get());
    EXPECT_NEAR(hit->point.y, 0, 1e-3);
    EXPECT_EQ(hit->normal, (Vec2{0, -1}));
    // One pixel too short to reach the ground. The ray after it has no direction and hits nothing.
    EXPECT_FALSE(space.rayCast({{0, -200}, {0, 1}, 199}, {}));
    EXPECT_FALSE(space.rayCast({{0, -200}, {0, 0}, 500}, {}));

    std::vector<BodyPtr> found;
    space.bodiesUnderPoint({0, -60}, found);
    EXPECT_EQ(found, (std::vector{sensor, ghost}));
    // The body asked about is left out of its own result, and the list is replaced, not extended.
    space.bodiesOverlapping(*sensor, found);
    EXPECT_EQ(found, (std::vector{ground, ghost}));
}

TEST_F(SpaceTest, AligningMovesTheOriginAndNotTheShapes) {
    const BodyPtr body = Body::create(BodyType::Static, {1000, 500}, PI / 2);
    // Turned by a quarter, the box covers y 500 to 600 below the body's origin, so its centre is
    // at {1000, 550}. Aligning moves the origin there, while the ray must still hit the upper edge
    // at 500.
    body->addPolygon(Polygon::box(100, 20, {50, 0}), {});
    body->setSpace(&space);
    body->align();
    EXPECT_NEAR((body->position() - Vec2{1000, 550}).length(), 0, 1e-9);
    EXPECT_NEAR(space.rayCast({{1000, 400}, {0, 1}, 500}, {})->point.y, 500, 0.01);
}

TEST_F(SpaceTest, SpecksAndSliversAreHarmless) {
    floor();
    // Shapes without size, without density or nearly without area could lead to a division by zero
    // mass or inertia. One bad value would spread through contacts, hence the check of every body
    // at the end.
    box(BodyType::Dynamic, {0, -50}, {0, 0});
    box(BodyType::Dynamic, {50, -50}, {20, 20}, {.material = {.density = 0}});
    const BodyPtr body = box(BodyType::Dynamic, {100, -50});
    body->addCircle(0, {});
    body->addPolygon(std::vector<Vec2>{{0, 0}, {0.05, 0}, {300, 0.2}}, {});
    const BodyPtr offCentre = Body::create(BodyType::Dynamic, {-9000, -50});
    // The only shape lies 8900 from the body's origin, which puts the centre of mass far away from
    // the position.
    offCentre->addBox(1, 1, {}, {8900, 0});
    offCentre->setSpace(&space);
    run(2);
    for (const BodyPtr& each : space.bodies()) EXPECT_TRUE(std::isfinite(each->position().y));
}

TEST_F(SpaceTest, ARopeIsSlackWithinItsLengthAndLetsGoWhileInactive) {
    const BodyPtr weight = box(BodyType::Dynamic, {300, 20});
    // With a range of 0 to 100 the joint does nothing until the weight hangs 100 below its anchor.
    const auto rope = join<DistanceJoint>(space.world(), weight, Vec2{300, 0}, Vec2{}, 0, 100);
    run(2);
    EXPECT_NEAR(weight->position().y, 100, 0.5);
    rope->setActive(false);
    // A free fall of 0.5 s covers about 125, which takes the weight from 100 past 200.
    run(0.5);
    EXPECT_GT(weight->position().y, 200);

    weight->setSpace(nullptr);
    weight->setPosition({300, 20});
    // Activated while the weight is outside the space, the rope has to take hold once the weight
    // returns.
    rope->setActive(true);
    weight->setSpace(&space);
    run(2);
    EXPECT_NEAR(weight->position().y, 100, 0.5);
}

TEST_F(SpaceTest, ASoftLimitSagsAsItsFrequencySaysAndASlideStopsAtItsEnd) {
    const BodyPtr weight = box(BodyType::Dynamic, {0, 30});
    // At 2 Hz the limit gives way by gravity / (2π * 2)² = 1000 / 157.9, about 6.3 below 50.
    join<DistanceJoint>(space.world(), weight, Vec2{}, Vec2{}, 20, 50)->setSpring(Spring{2, 1});
    const BodyPtr slider = box(BodyType::Dynamic, {200, 0});
    // The axis {3, 4} is 5 long and is scaled to 1, so the end of the slide is at 50 * {0.6, 0.8}
    // = {30, 40} from the anchor.
    join<LineJoint>(space.world(), slider, Vec2{200, 0}, Vec2{}, Vec2{3, 4}, 0, 50);
    run(3);
    EXPECT_NEAR(weight->position().y, 50 + 1000 / std::pow(4 * PI, 2), 0.2);
    EXPECT_NEAR((slider->position() - Vec2{230, 40}).length(), 0, 0.5);
}

TEST_F(SpaceTest, AWeldHoldsOnToATurnedStaticBodyAndFollowsItsFall) {
    floor();
    const BodyPtr post = box(BodyType::Static, {0, -200});
    post->setRotation(PI / 2);
    const BodyPtr sign = box(BodyType::Dynamic, {10, -200});
    // The post is turned by π/2, and the angle of -π/2 lets the sign stay upright. The two boxes
    // overlap, so without ignoring collisions they would push each other apart against the weld.
    join<WeldJoint>(post, sign, Vec2{}, Vec2{-10, 0}, -PI / 2)->setIgnoreCollisions(true);
    run(1);
    EXPECT_NEAR((sign->position() - Vec2{10, -200}).length(), 0, 0.1);
    EXPECT_NEAR(sign->rotation(), 0, 0.01);

    // The weld must survive the change of type: both fall together until they lie with their
    // centres 10 above the floor.
    post->setType(BodyType::Dynamic);
    run(2);
    EXPECT_NEAR((sign->position() - Vec2{10, -10}).length(), 0, 1);
    EXPECT_NEAR(post->position().x, 0, 1);
}

TEST_F(SpaceTest, AMotorTurnsItsFirstBodyClockwiseAtItsRate) {
    const BodyPtr blade = box(BodyType::Dynamic, {50, 0}, {100, 10});
    // The blade hangs by its left end from the origin, so the motor also has to work against its
    // weight. 2 radians per second for 5 s make 10.
    join<PivotJoint>(blade, space.world(), Vec2{-50, 0}, Vec2{});
    join<MotorJoint>(blade, space.world(), 2);
    run(5);
    EXPECT_NEAR(blade->rotation(), 10, 0.2);
}

}  // namespace
}  // namespace physics
