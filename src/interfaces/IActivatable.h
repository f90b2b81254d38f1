#pragma once

/// A race object that a toggle switches on and off.
class IActivatable {
public:
    virtual ~IActivatable() = default;
    virtual void activate() = 0;
    virtual void deactivate() = 0;
};
