/*
 * Translates each kind of joint into a Box2D definition, in metres and in the frames of the
 * carrying solver bodies. `build` runs each time the joint attaches, so setters store a value and
 * rebuild. The distance and motor joints also adjust the solver's joint in `beforeStep`, which
 * needs that joint to exist.
 */
#include "engine/physics/Joints.h"

#include <algorithm>

#include "engine/physics/Solver.h"

namespace physics {

namespace {

/// The mass or inertia that a spring between two bodies feels; a static body's counts as endless.
double reduced(const Body& a, double ofA, const Body& b, double ofB) {
    if (a.isStatic()) return ofB;
    if (b.isStatic()) return ofA;
    // Masses of 2 and 6 act like a single 12 / 8 = 1.5. Two without mass give 0 instead of a
    // division by zero.
    return ofA + ofB > 0 ? ofA * ofB / (ofA + ofB) : 0;
}

double stiffness(const Spring& spring, double mass) {
    // Stiffness is mass times angular frequency squared: for mass 2 at 1 Hz, about 2 * 6.28 * 6.28
    // = 79.
    const double omega = 2 * PI * spring.frequency;
    return mass * omega * omega;
}

double damping(const Spring& spring, double mass) {
    return 2 * mass * spring.damping * 2 * PI * spring.frequency;
}

}  // namespace

PivotJoint::PivotJoint(BodyPtr body1, BodyPtr body2, Vec2 anchor1, Vec2 anchor2)
    : Joint(std::move(body1), std::move(body2)), anchor1(anchor1), anchor2(anchor2) {}

void PivotJoint::limitSwing(double angle) {
    swing = angle;
    rebuild();
}

b2Joint* PivotJoint::build() {
    b2RevoluteJointDef def;
    // Box2D measures B's angle minus A's minus this reference. Scenery is carried at angle 0, so
    // its own rotation has to enter here: with body 1 fixed at 0.5 and body 2 at 0.7, the solver
    // gets 0.7 - 0 - 0.5 = 0.2, their true difference, and the limits apply to that.
    def.referenceAngle = carriedRotation(body1()) - carriedRotation(body2());
    def.enableLimit = swing.has_value();
    def.upperAngle = swing.value_or(0);
    def.lowerAngle = -def.upperAngle;
    def.localAnchorA = toMetres(carriedPoint(body1(), anchor1));
    def.localAnchorB = toMetres(carriedPoint(body2(), anchor2));
    return create(def);
}

WeldJoint::WeldJoint(BodyPtr body1, BodyPtr body2, Vec2 anchor1, Vec2 anchor2, double phase)
    : Joint(std::move(body1), std::move(body2)), anchor1(anchor1), anchor2(anchor2), phase(phase) {}

void WeldJoint::setSpring(std::optional<Spring> value) {
    spring = value;
    rebuild();
}

b2Joint* WeldJoint::build() {
    b2WeldJointDef def;
    def.localAnchorA = toMetres(carriedPoint(body1(), anchor1));
    def.localAnchorB = toMetres(carriedPoint(body2(), anchor2));
    def.referenceAngle = phase + carriedRotation(body1()) - carriedRotation(body2());
    // Without a spring the stiffness stays 0, which Box2D takes as a rigid weld. The spring
    // softens the angle alone; the anchors stay together.
    if (spring) {
        // The bodies swing about the anchor, not about their centres.
        const double inertia = toSquareMetres(reduced(body1(), body1().inertiaAbout(anchor1),
                                                      body2(), body2().inertiaAbout(anchor2)));
        def.stiffness = stiffness(*spring, inertia);
        def.damping = damping(*spring, inertia);
    }
    return create(def);
}

// A maximum below the minimum is raised to it, so 50 and 30 become 50 and 50; `std::clamp` in
// `beforeStep` requires that order.
DistanceJoint::DistanceJoint(BodyPtr body1, BodyPtr body2, Vec2 anchor1, Vec2 anchor2, double min,
                             double max)
    : Joint(std::move(body1), std::move(body2)),
      anchor1(anchor1),
      anchor2(anchor2),
      min(min),
      max(std::max(min, max)) {}

void DistanceJoint::setSpring(std::optional<Spring> value) {
    spring = value;
    rebuild();
}

b2Joint* DistanceJoint::build() {
    b2DistanceJointDef def;
    def.localAnchorA = toMetres(carriedPoint(body1(), anchor1));
    def.localAnchorB = toMetres(carriedPoint(body2(), anchor2));
    def.length = toMetres(max);
    // With a spring the definition keeps its wide default limits, since hard ones would stop the
    // length before the spring could act.
    if (!spring) {
        def.minLength = toMetres(min);
        def.maxLength = toMetres(max);
    }
    return create(def);
}

// Box2D's limits are hard and its spring pulls both ways, so the spring is there only while the
// length is out of range, resting at the nearer limit.
void DistanceJoint::beforeStep(double) {
    if (!spring) return;
    auto& joint = static_cast<b2DistanceJoint&>(*simulated);
    const double length = joint.GetCurrentLength() * PIXELS_PER_METRE;
    // With limits 50 and 80, a length of 95 rests at 80 and is pulled back by 15. Within the
    // limits `clamp` returns the length itself, so the comparison below is exact, and a mass of 0
    // switches stiffness and damping off.
    const double rest = std::clamp(length, min, max);
    const double mass =
        rest == length ? 0 : reduced(body1(), body1().mass(), body2(), body2().mass());
    joint.SetLength(toMetres(rest));  // also drops the last step's impulse
    joint.SetStiffness(stiffness(*spring, mass));
    joint.SetDamping(damping(*spring, mass));
}

LineJoint::LineJoint(BodyPtr body1, BodyPtr body2, Vec2 anchor1, Vec2 anchor2, Vec2 direction,
                     double min, double max)
    : Joint(std::move(body1), std::move(body2)),
      anchor1(anchor1),
      anchor2(anchor2),
      direction(direction.normalized()),
      min(min),
      max(std::max(min, max)) {}

b2Joint* LineJoint::build() {
    // The direction is given in body 1's frame; for scenery it is turned into the world's, like
    // the anchors. The wheel joint lets body 2 slide along this axis and turn freely.
    const Vec2 axis = direction.rotated(carriedRotation(body1()));
    b2WheelJointDef def;
    def.localAnchorA = toMetres(carriedPoint(body1(), anchor1));
    def.localAnchorB = toMetres(carriedPoint(body2(), anchor2));
    def.localAxisA.Set(axis.x, axis.y);
    def.enableLimit = true;
    def.lowerTranslation = toMetres(min);
    def.upperTranslation = toMetres(max);
    return create(def);
}

MotorJoint::MotorJoint(BodyPtr body1, BodyPtr body2, double rate)
    : Joint(std::move(body1), std::move(body2)), rate(rate) {}

b2Joint* MotorJoint::build() {
    constexpr float IRRESISTIBLE = 1e9F;
    b2MotorJointDef def;
    // Without force the joint leaves the bodies' positions alone and drives just their relative
    // angle.
    def.maxForce = 0;
    def.maxTorque = IRRESISTIBLE;
    def.correctionFactor = 1;
    return create(def);
}

// Box2D's motor closes the gap to a target angle within a step, so the target runs one step ahead.
void MotorJoint::beforeStep(double step) {
    auto& joint = static_cast<b2MotorJoint&>(*simulated);
    const double angle = joint.GetBodyB()->GetAngle() - joint.GetBodyA()->GetAngle();
    // A positive rate turns body 1 ahead of body 2, so the difference shrinks: from 1 at a rate of
    // 3 and a step of 0.02, the target is 0.94.
    joint.SetAngularOffset(angle - rate * step);
}

}  // namespace physics
