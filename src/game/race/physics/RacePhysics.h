#pragma once

#include <span>

#include "engine/physics/Space.h"
#include "game/race/physics/BodyData.h"
#include "signals/Callback.h"

/// The one physics world of all races, whose contacts become calls on cars, items and objects.
class RacePhysics {
public:
    static constexpr double DEFAULT_GRAVITY_Y = 1400;

    static RacePhysics& instance();
    static physics::Space& currentSpace() { return instance().space; }

    /// One step, after which the display objects of the moving bodies follow them.
    void update(double step);

    /// Empties the world when a race is closed.
    void clearAll();

    static void stopBody(physics::Body& body);

    /// Moves the body's `graphicXYR`, or else its `graphic`, to the body.
    static void syncGraphic(const physics::Body& body);

    /// A body at `position` with the convex pieces of an outline around it, not yet in the world.
    static physics::BodyPtr createPolyBody(Vec2 position, std::span<const Vec2> vertices,
                                           const physics::Material& material,
                                           const physics::Filter& filter, physics::BodyType type);

    physics::Space space{{0, DEFAULT_GRAVITY_Y}};

    /// A drawing of the shapes for the debug key to toggle, where a developer has plugged one in.
    std::weak_ptr<DisplayObject> debug;

    Callback<CoinObject&> coinCollectCallback;
    Callback<int> hintCallback;     ///< With the id of the hint.
    Callback<int> itemHitCallback;  ///< With the id of the player's item that hit a car.

private:
    RacePhysics();
};
