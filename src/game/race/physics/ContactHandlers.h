#pragma once

namespace physics {
class Space;
}

/// Registers the listeners that turn the race's contacts into calls on cars, items and objects.
void setupListeners(physics::Space& space);
