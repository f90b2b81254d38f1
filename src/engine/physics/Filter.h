#pragma once

#include <cstdint>

namespace physics {

/// Decides what a shape meets: the group of each of two shapes must share a bit with the mask of
/// the other. The sensor values count when either shape is a sensor, else the collision values.
struct Filter {
    static constexpr std::uint32_t ALL = 0xFFFFFFFF;

    std::uint32_t collisionGroup = 1;
    std::uint32_t collisionMask = ALL;
    std::uint32_t sensorGroup = 1;
    std::uint32_t sensorMask = ALL;

    constexpr bool collidesWith(const Filter& other) const {
        return (collisionGroup & other.collisionMask) && (other.collisionGroup & collisionMask);
    }
    constexpr bool senses(const Filter& other) const {
        return (sensorGroup & other.sensorMask) && (other.sensorGroup & sensorMask);
    }

    bool operator==(const Filter&) const = default;
};

}  // namespace physics
