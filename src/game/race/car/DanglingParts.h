#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Body.h"

struct CarGeometry;

namespace physics {
class Compound;
class PivotJoint;
class WeldJoint;
struct Spring;
}  // namespace physics

/// The chain of parts that bobs on a chassis, such as the driver's head and what sits on it.
class DanglingParts {
public:
    struct Part {
        physics::BodyPtr body;
        std::shared_ptr<physics::PivotJoint> pivot;
        std::shared_ptr<physics::WeldJoint> weld;
        Vec2 offset;  ///< From the chassis at the start of a race.
        Vec2 hinge;   ///< Likewise.
        double rotation;
    };

    void build(const CarGeometry& geometry, const physics::BodyPtr& chassis,
               physics::Compound& compound);
    void remove(physics::Compound& compound);

    /// Puts the parts at rest on an upright chassis, stiff while the car settles.
    void reset(Vec2 chassisPosition);
    void update(double time);

    const std::vector<Part>& all() const { return parts; }

private:
    static constexpr double STIFF_TIME = 0.5;

    physics::Spring springOf(std::size_t index) const;

    std::vector<Part> parts;
    double weldsDelay = 0;
};
