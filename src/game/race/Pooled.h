#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "signals/Trackable.h"

/// The base of a race object `T` that is made ahead and reused. `T::create` runs once on each new
/// instance, to put it into the race's registries.
template <class T>
class Pooled {
public:
    /// The idle instances, each of them once.
    static inline std::vector<std::shared_ptr<T>> pool;

    /// The last idle instance, or a new one when there is none.
    static std::shared_ptr<T> get() {
        if (pool.empty()) setupPool(1);
        auto object = std::move(pool.back());
        pool.pop_back();
        object->isIdle = false;
        return object;
    }

    /// Makes so many more idle instances.
    static void setupPool(int size) {
        for (int i = 0; i < size; ++i) {
            auto object = std::make_shared<T>();
            object->create();
            pool.push_back(std::move(object));
        }
    }

    /// Forgets the idle instances, when the race is closed.
    static void clearAll() { pool.clear(); }

    bool idle() const { return isIdle; }

protected:
    /// Does nothing to an instance that is there already.
    void returnToPool() {
        if (!std::exchange(isIdle, true)) pool.push_back(sharedFrom(static_cast<T*>(this)));
    }

private:
    bool isIdle = true;
};
