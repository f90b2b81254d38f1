#pragma once

namespace physics {

/// What a shape is made of. Its mass is density x area / 1000, the area in square pixels.
/// The solver has one friction coefficient, for which it takes the dynamic one.
struct Material {
    double elasticity = 0;
    double dynamicFriction = 1;
    double staticFriction = 2;
    double density = 1;
    double rollingFriction = 0.001;

    bool operator==(const Material&) const = default;
};

}  // namespace physics
