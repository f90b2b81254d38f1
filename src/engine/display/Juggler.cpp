/*
 * Steps a list of animations in the order they were added. Entries watch their object through a
 * weak lifetime, and the tweens made here are also owned by their entry. Removing and purging
 * blank the entries; the end of a step erases them along with the finished ones.
 */
#include "engine/display/Juggler.h"

#include <algorithm>

void Juggler::insert(IAnimatable* animation, const Trackable* object,
                     std::shared_ptr<Tween> owned) {
    if (!owned && contains(animation)) return;
    entries.push_back({animation, object, object->lifetime(), std::move(owned)});
}

void Juggler::remove(const IAnimatable* object) {
    for (Entry& entry : entries) {
        // Erasing here would shift the entries under a step that is running.
        if (entry.animation == object) entry.animation = nullptr;
    }
}

bool Juggler::contains(const IAnimatable* object) const {
    return std::ranges::any_of(entries, [object](const Entry& entry) {
        return entry.animation == object && entry.live();
    });
}

Tween& Juggler::tween(DisplayObject* target, double seconds, Easing easing) {
    const auto owned = std::make_shared<Tween>();
    insert(owned.get(), owned.get(), owned);
    return owned->reset(target, seconds, easing);
}

std::shared_ptr<Tween> Juggler::delayCall(Callback<> callback, double seconds) {
    return sharedFrom(&tween(nullptr, seconds).onComplete(std::move(callback)));
}

void Juggler::purge() {
    for (Entry& entry : entries) entry = {};
}

void Juggler::advanceTime(double seconds) {
    const auto clockExists = std::weak_ptr(existence);
    // Indices, unlike iterators, survive a callback that adds an entry and makes the vector grow.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        if (!entries[i].live()) continue;
        {
            const auto alive = entries[i].object->keepAlive();
            entries[i].animation->advanceTime(seconds);
        }
        // After a callback has destroyed the clock, not even entries may be read.
        if (clockExists.expired()) return;
    }
    std::erase_if(entries, [](const Entry& e) { return !e.live() || e.animation->finished(); });
}
