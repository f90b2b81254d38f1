/*
 * Densities for the race's physics shapes; an entry that sets none keeps the defaults of the
 * engine's Material.
 */
#pragma once

#include "engine/physics/Material.h"

/// The surface materials that race objects share.
struct Materials {
    using Material = physics::Material;

    static constexpr Material DEFAULT{};
    static constexpr Material GROUND{};
    static constexpr Material WIEGHTLESS{.density = 0.001};
    static constexpr Material TUMBEWEED{.density = 0.5};
    static constexpr Material GBARREL{.density = 0.5};
};
