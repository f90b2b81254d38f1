#pragma once

// Private to this folder: the bridge to Box2D, which counts in metres and in floats.

#include <box2d/box2d.h>

#include <cstdint>

#include "engine/physics/Body.h"

namespace physics {

inline constexpr double PIXELS_PER_METRE = 50;

inline float toMetres(double pixels) {
    return static_cast<float>(pixels / PIXELS_PER_METRE);
}
inline b2Vec2 toMetres(Vec2 pixels) {
    return {toMetres(pixels.x), toMetres(pixels.y)};
}
inline Vec2 toPixels(b2Vec2 metres) {
    return {metres.x * PIXELS_PER_METRE, metres.y * PIXELS_PER_METRE};
}

/// For inertia, torque and angular impulse, in which a length counts twice.
inline float toSquareMetres(double squarePixels) {
    return toMetres(squarePixels / PIXELS_PER_METRE);
}

inline Shape& shapeOf(b2Fixture* fixture) {
    return *reinterpret_cast<Shape*>(fixture->GetUserData().pointer);
}

/// Null for the body that carries the scenery.
inline Body* bodyOf(b2Body* body) {
    return reinterpret_cast<Body*>(body->GetUserData().pointer);
}

/// Numbers bodies and shapes by age, which orders them the same way in every run.
inline std::uint64_t nextSerial() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace physics
