#pragma once

#include <cstdint>

namespace physics {

/// A set of the marks by which listeners recognise bodies and shapes. Join sets with `|`.
struct Tags {
    std::uint32_t bits = 0;

    /// The set of one tag, numbered from 0 to 31.
    static constexpr Tags numbered(int number) { return {std::uint32_t{1} << number}; }

    constexpr Tags operator|(Tags other) const { return {bits | other.bits}; }
    constexpr bool intersects(Tags other) const { return (bits & other.bits) != 0; }
    constexpr bool empty() const { return bits == 0; }
};

}  // namespace physics
