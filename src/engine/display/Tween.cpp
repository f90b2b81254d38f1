/*
 * Steps a tween's clock, eases the elapsed share and writes the blended values to the target
 * through a table of getters and setters. The clock starts below zero for a delay, and start
 * values are read at the first step after it.
 */
#include "engine/display/Tween.h"

#include "engine/display/DisplayObject.h"

namespace {

double ease(Easing easing, double t) {
    constexpr double OVERSHOOT = 1.70158;
    const double rest = t - 1;
    switch (easing) {
        case Easing::Linear:
            break;
        case Easing::EaseIn:
            return t * t * t;
        case Easing::EaseOut:
            return rest * rest * rest + 1;
        case Easing::EaseInOut:
            return t < 0.5 ? 4 * t * t * t : 4 * rest * rest * rest + 1;
        case Easing::EaseOutBack:
            // Passes 1 before settling: halfway through it is already about 1.09.
            return rest * rest * ((OVERSHOOT + 1) * rest + OVERSHOOT) + 1;
    }
    return t;
}

struct Accessor {
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

// In the order of Tween::Property.
constexpr std::array<Accessor, 5> ACCESSORS{{
    {&DisplayObject::x, &DisplayObject::setX},
    {&DisplayObject::y, &DisplayObject::setY},
    {&DisplayObject::scaleX, &DisplayObject::setScaleX},
    {&DisplayObject::scaleY, &DisplayObject::setScaleY},
    {&DisplayObject::alpha, &DisplayObject::setAlpha},
}};

}  // namespace

Tween& Tween::reset(DisplayObject* target, double seconds, Easing easing) {
    // Drops the callbacks of the previous use, so they must be set again after a reset.
    cancel();
    object = target;
    if (target) objectLifetime = target->lifetime();
    to = {};
    duration = seconds;
    time = 0;
    curve = easing;
    started = false;
    running = true;
    return *this;
}

Tween& Tween::delay(double seconds) {
    time = -seconds;
    return *this;
}

Tween& Tween::onUpdate(Callback<double> callback) {
    updated = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(Callback<> callback) {
    completed = std::move(callback);
    return *this;
}

void Tween::cancel() {
    running = false;
    updated = nullptr;
    completed = nullptr;
}

void Tween::advanceTime(double seconds) {
    // The raw pointer may dangle once the lifetime has expired, so this comes before any use of
    // it.
    if (object && objectLifetime.expired()) cancel();
    if (!running) return;
    time += seconds;
    if (time < -TIME_TOLERANCE) return;

    // A duration of zero is done at its first step, so the division below is not reached with it.
    const bool done = time >= duration - TIME_TOLERANCE;
    const double progress = done ? 1 : ease(curve, time / duration);
    for (int i = 0; object && i < PROPERTY_COUNT; ++i) {
        if (!to[i]) continue;
        if (!started) from[i] = (object->*ACCESSORS[i].get)();
        (object->*ACCESSORS[i].set)(done ? *to[i] : from[i] + (*to[i] - from[i]) * progress);
    }
    started = true;
    // Set before the callbacks, or it would undo a reset made by one of them.
    running = !done;

    // Either callback may reset or destroy the tween, so it is not touched after them.
    const Callback<> onEnd = done ? completed : nullptr;
    updated(progress);
    onEnd();
}
