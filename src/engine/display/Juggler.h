#pragma once

#include <memory>
#include <vector>

#include "engine/display/Tween.h"

/// An animation clock. What it advances may add to it, remove from it, or destroy it; what is added
/// during a step starts with the next.
class Juggler : public Trackable, public IAnimatable {
public:
    /// Advances an object, once however often it is added, until it is finished, removed, disposed
    /// or destroyed. The clock does not own it.
    template <class T>
    void add(T* object) {
        insert(object, object, nullptr);
    }
    void remove(const IAnimatable* object);
    bool contains(const IAnimatable* object) const;

    /// Starts a tween that the clock owns. The reference is for setting it up, not for keeping.
    Tween& tween(DisplayObject* target, double seconds, Easing easing = Easing::Linear);

    /// The result may be kept to `cancel` the call.
    std::shared_ptr<Tween> delayCall(Callback<> callback, double seconds);

    void purge();

    void advanceTime(double seconds) override;

private:
    struct Entry {
        IAnimatable* animation = nullptr;
        const Trackable* object = nullptr;
        std::weak_ptr<const void> lifetime;
        std::shared_ptr<Tween> owned;

        bool live() const { return animation && !lifetime.expired(); }
    };

    void insert(IAnimatable* animation, const Trackable* object, std::shared_ptr<Tween> owned);

    std::vector<Entry> entries;
    std::shared_ptr<char> existence = std::make_shared<char>();  // tells a step of its own end
};
