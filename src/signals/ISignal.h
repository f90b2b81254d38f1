/*
 * Lets code work with a signal through its argument types alone, whatever class keeps the
 * listeners.
 */
#pragma once

#include <cstddef>
#include <typeindex>
#include <vector>

#include "signals/Callback.h"

/// An ordered list of listeners that one object calls on behalf of others.
template <class... Args>
class ISignal {
public:
    using Listener = Callback<Args...>;

    virtual ~ISignal() = default;

    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual std::vector<std::type_index> valueTypes() const = 0;
    virtual std::size_t numListeners() const = 0;
    virtual void add(Listener listener) = 0;
    // In `Signal`, adding a listener that is already there only changes whether it is removed
    // after one call.
    virtual void addOnce(Listener listener) = 0;
    virtual bool has(const Listener& listener) const = 0;
    virtual void remove(const Listener& listener) = 0;
    virtual void removeAll() = 0;
    virtual void dispatch(Args... args) = 0;
    // `Signal` sends default values here, and throws if an argument type has none.
    virtual void notify() = 0;
};
