#pragma once

#include <memory>

/// The base of every object that listens: callbacks bound to it fall silent when it is destroyed
/// or calls `cancelCallbacks`. Held by a shared_ptr, it also stays alive while one of them runs.
class Trackable : public std::enable_shared_from_this<Trackable> {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() = default;

    /// Silences every listener, timer, tween and load callback bound to this object so far.
    void cancelCallbacks() { token.reset(); }

    /// Expires when the callbacks bound so far must no longer run.
    std::weak_ptr<const void> lifetime() const {
        if (!token) token = std::make_shared<char>();
        return token;
    }

    /// Keeps a shared object alive while the result is held; empty for any other object.
    std::shared_ptr<const Trackable> keepAlive() const { return weak_from_this().lock(); }

private:
    mutable std::shared_ptr<const void> token;
};

/// The shared_ptr of an object that one owns.
template <class T>
std::shared_ptr<T> sharedFrom(T* object) {
    return std::shared_ptr<T>(object->shared_from_this(), object);
}
