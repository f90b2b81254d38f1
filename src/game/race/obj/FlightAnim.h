#pragma once

#include "engine/display/IAnimatable.h"
#include "engine/display/Sprite.h"

class DestroyedObject;

/// Startled birds flying off. One of each kind serves all the props of a race, and is advanced by
/// the prop that released it last.
class FlightAnim : public Sprite, public IAnimatable {
public:
    FlightAnim() { setVisible(false); }

    /// Starts the flight from a point; `vel` is the velocity of the car.
    void activate(double x, double y, const DestroyedObject* prop, Vec2 vel) {
        owner = prop;
        setPosition(x, y);
        setVisible(true);
        takeOff(vel);
    }

    void dispose() override {
        completeSignal.removeAll();
        Sprite::dispose();
    }

    const DestroyedObject* owner = nullptr;
    Signal<> completeSignal;

private:
    virtual void takeOff(Vec2 vel) = 0;
};

/// A kind of flight, of which a race has at most one.
template <class T>
class SharedFlight : public FlightAnim {
public:
    static inline std::shared_ptr<T> current;

    /// Makes `current` when there is none, and tells whether it did.
    static bool get() {
        if (current) return false;
        current = std::make_shared<T>();
        return true;
    }

    void dispose() override {
        const auto alive = keepAlive();
        if (current.get() == this) current = nullptr;
        FlightAnim::dispose();
    }
};
