#pragma once

/// A race object that moves on by one step in every race frame.
class IUpdated {
public:
    virtual ~IUpdated() = default;
    virtual void update(double step) = 0;
    virtual void reset() = 0;
    virtual void dispose() = 0;
};
