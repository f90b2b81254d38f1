#pragma once

/// Something that frees what it holds for good.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void dispose() = 0;
};
