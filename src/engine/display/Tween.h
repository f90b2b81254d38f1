#pragma once

#include <array>
#include <optional>

#include "engine/display/IAnimatable.h"
#include "engine/geometry/Vec2.h"
#include "signals/Callback.h"

class DisplayObject;

enum class Easing { Linear, EaseIn, EaseOut, EaseInOut, EaseOutBack };

/// Moves properties of a display object from where they are when it starts to given values.
///
///     juggler.tween(icon.get(), 0.25).fadeTo(0).onComplete({this, &Window::close});
///
/// It ends when its target is disposed. A tween kept as a member can be `reset` and added again,
/// also from its own completion.
class Tween : public Trackable, public IAnimatable {
public:
    /// The target may be null for a tween that only calls back.
    Tween& reset(DisplayObject* target, double seconds, Easing easing = Easing::Linear);

    Tween& moveTo(double x, double y) { return moveX(x).moveY(y); }
    Tween& moveX(double x) { return animate(X, x); }
    Tween& moveY(double y) { return animate(Y, y); }
    Tween& scaleTo(double scale) { return scaleTo(scale, scale); }
    Tween& scaleTo(double x, double y) { return animate(SCALE_X, x).animate(SCALE_Y, y); }
    Tween& fadeTo(double alpha) { return animate(ALPHA, alpha); }
    Tween& delay(double seconds);

    /// Called after every step with the eased progress, from 0 to 1.
    Tween& onUpdate(Callback<double> callback);
    Tween& onComplete(Callback<> callback);

    /// Ends the tween where it is, without its completion.
    void cancel();

    const DisplayObject* target() const { return object; }
    void advanceTime(double seconds) override;
    bool finished() const override { return !running; }

private:
    enum Property { X, Y, SCALE_X, SCALE_Y, ALPHA, PROPERTY_COUNT };

    Tween& animate(Property property, double value) {
        to[property] = value;
        return *this;
    }

    DisplayObject* object = nullptr;
    std::weak_ptr<const void> objectLifetime;
    std::array<double, PROPERTY_COUNT> from{};
    std::array<std::optional<double>, PROPERTY_COUNT> to{};
    double duration = 0;
    double time = 0;  // negative during the delay
    Easing curve = Easing::Linear;
    bool started = false;
    bool running = false;
    Callback<double> updated;
    Callback<> completed;
};
