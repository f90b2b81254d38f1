#pragma once

#include <functional>

#include "engine/physics/Tags.h"

namespace physics {

class Body;

enum class Event { Begin, End };
enum class Interaction { Sensor, Collision };

/// A touch that began or ended, with the bodies in the order of the listener's two sides.
struct Touch {
    Event event;
    Body& first;
    Body& second;
};

/// Hears of touches between something with any of the tags `first` and something with any of the
/// tags `second`. A step reports its ends and then its begins, each in the order of the listeners.
struct Listener {
    Event event;
    Interaction interaction;
    Tags first;
    Tags second;
    std::function<void(const Touch&)> handler;
};

}  // namespace physics
