#pragma once

/// The chassis or a wheel of a car.
class ICarPart {
public:
    virtual ~ICarPart() = default;
    virtual void update(double time) = 0;
    virtual void release() = 0;
};
