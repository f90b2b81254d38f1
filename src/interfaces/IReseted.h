#pragma once

/// A race object that returns to its start on a restart, and is freed when the race is left.
class IReseted {
public:
    virtual ~IReseted() = default;
    virtual void reset() = 0;
    virtual void dispose() = 0;
};
