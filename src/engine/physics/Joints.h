#pragma once

#include "engine/physics/Joint.h"

// Make a joint with std::make_shared. Each anchor is a point in its own body's frame.
namespace physics {

/// Pins two bodies together at a point, around which they turn freely.
class PivotJoint : public Joint {
public:
    PivotJoint(BodyPtr body1, BodyPtr body2, Vec2 anchor1, Vec2 anchor2);

    /// Stops the bodies' rotations from differing by more than `angle`.
    void limitSwing(double angle);

private:
    b2Joint* build() override;

    Vec2 anchor1, anchor2;
    std::optional<double> swing;
};

/// Pins two bodies together and holds body2's rotation minus body1's at `phase`.
class WeldJoint : public Joint {
public:
    WeldJoint(BodyPtr body1, BodyPtr body2, Vec2 anchor1, Vec2 anchor2, double phase = 0);

    /// With a spring the angle gives way; without one the joint is hard.
    void setSpring(std::optional<Spring> spring);

private:
    b2Joint* build() override;

    Vec2 anchor1, anchor2;
    double phase;
    std::optional<Spring> spring;
};

/// Keeps the distance of two anchors within a range, inside which they move freely.
class DistanceJoint : public Joint {
public:
    DistanceJoint(BodyPtr body1, BodyPtr body2, Vec2 anchor1, Vec2 anchor2, double min, double max);

    /// With a spring the ends of the range give way; without one the joint is hard.
    void setSpring(std::optional<Spring> spring);

private:
    b2Joint* build() override;
    void beforeStep(double step) override;

    Vec2 anchor1, anchor2;
    double min, max;
    std::optional<Spring> spring;
};

/// Lets anchor2 slide from `min` to `max` along a line through anchor1, fixed in body1's frame.
/// Body2 turns freely.
class LineJoint : public Joint {
public:
    LineJoint(BodyPtr body1, BodyPtr body2, Vec2 anchor1, Vec2 anchor2, Vec2 direction, double min,
              double max);

private:
    b2Joint* build() override;

    Vec2 anchor1, anchor2, direction;
    double min, max;
};

/// Turns body1 against body2 at `rate` radians a second, clockwise on screen when positive.
class MotorJoint : public Joint {
public:
    MotorJoint(BodyPtr body1, BodyPtr body2, double rate);

private:
    b2Joint* build() override;
    void beforeStep(double step) override;

    double rate;
};

}  // namespace physics
