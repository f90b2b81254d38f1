#pragma once

#include "engine/physics/Solver.h"

namespace physics {

/// Hides the seams between the convex pieces of the scenery. Box2D sees each piece alone, so a
/// wheel would bump over a corner that lies flush with the surface, and a chassis would catch on a
/// side that is buried in the next piece.
class Seams : public b2ContactListener {
    void PreSolve(b2Contact* contact, const b2Manifold* before) override;
};

}  // namespace physics
