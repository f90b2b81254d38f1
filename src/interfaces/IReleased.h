#pragma once

/// Something that lets go of its parts.
class IReleased {
public:
    virtual ~IReleased() = default;
    virtual void release() = 0;
};
