#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "signals/Trackable.h"

/// A function bound to the object that it works on, which does nothing once that object is gone.
///
///     Callback<int> a{this, &Menu::onPick};           // a method
///     Callback<int> b{this, [this](int id) { ... }};  // a lambda that uses `this`
///     Callback<int> c = [](int id) { ... };           // uses nothing that can go away
///
/// The function takes either all the arguments or none. Copies are cheap, and a callback may be
/// reassigned or destroyed by its own call.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<F, Callback> &&
             (std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>)) Callback(F function)
        : target(std::make_shared<Bound<void, F>>(nullptr, std::move(function))) {}

    template <class T, class F>
    Callback(T* owner, F function)
        : target(std::make_shared<Bound<T, F>>(owner, std::move(function))) {
        static_assert(std::is_base_of_v<Trackable, T>, "A callback's owner must be a Trackable");
        target->owner = owner;
        target->lifetime = owner->lifetime();
    }

    /// Whether a call would do anything.
    explicit operator bool() const {
        return target && (!target->owner || !target->lifetime.expired());
    }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = target;
        const auto alive = running->owner ? running->owner->keepAlive() : nullptr;
        running->call(args...);
    }

    /// Copies are equal, and so are callbacks to one function, or to one method of one object.
    bool operator==(const Callback& other) const {
        return target == other.target ||
               (*this && other && target->owner == other.target->owner &&
                target->kind() == other.target->kind() && target->sameFunction(*other.target));
    }

    bool isBoundTo(const Trackable* owner) const { return target && target->owner == owner; }

private:
    struct Target {
        virtual ~Target() = default;
        virtual void call(Args&... args) = 0;
        virtual const void* kind() const = 0;
        virtual bool sameFunction(const Target& sameKind) const = 0;

        const Trackable* owner = nullptr;
        std::weak_ptr<const void> lifetime;
    };

    template <class F>
    struct Holder : Target {
        explicit Holder(F f) : function(std::move(f)) {}

        const void* kind() const override {
            static char tag;
            return &tag;
        }

        bool sameFunction(const Target& sameKind) const override {
            if constexpr (std::is_member_function_pointer_v<F> || std::is_pointer_v<F>) {
                return function == static_cast<const Holder&>(sameKind).function;
            } else {
                return false;
            }
        }

        F function;
    };

    template <class T, class F>
    struct Bound : Holder<F> {
        Bound(T* o, F f) : Holder<F>(std::move(f)), object(o) {}

        void call([[maybe_unused]] Args&... args) override {
            if constexpr (std::is_member_function_pointer_v<F>) {
                if constexpr (std::is_invocable_v<F, T*, Args&...>) {
                    (object->*this->function)(args...);
                } else {
                    (object->*this->function)();
                }
            } else if constexpr (std::is_invocable_v<F&, Args&...>) {
                this->function(args...);
            } else {
                this->function();
            }
        }

        T* object;
    };

    std::shared_ptr<Target> target;
};
