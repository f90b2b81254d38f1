#pragma once

/// Something that an animation clock moves on.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual void advanceTime(double seconds) = 0;

    /// A finished animation leaves its clock.
    virtual bool finished() const { return false; }
};
