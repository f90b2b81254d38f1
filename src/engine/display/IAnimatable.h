#pragma once

/// Seconds by which a sum of steps may miss a time through rounding.
inline constexpr double TIME_TOLERANCE = 1e-9;

/// Something that an animation clock moves on.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual void advanceTime(double seconds) = 0;

    /// A finished animation leaves its clock.
    virtual bool finished() const { return false; }
};
