/*
 * Turns the solver's contacts into begin and end reports for the listeners. Each step collects the
 * pairs that now touch, compares them with those of the step before, and queues the differences
 * for delivery. A pair's key is the listener's index and two serials, so sorted lists can be
 * searched quickly and reports come in a repeatable order. Handlers may remove bodies or shapes
 * halfway through, so the forget methods strike the pairs that point at them.
 */
#include "engine/physics/Touches.h"

#include <algorithm>

#include "engine/physics/Solver.h"

namespace physics {

namespace {

constexpr std::size_t ROOM_FOR_PAIRS = 512;

Interaction interactionOf(const Shape& a, const Shape& b) {
    return a.sensor() || b.sensor() ? Interaction::Sensor : Interaction::Collision;
}

}  // namespace

Touches::Touches() {
    for (auto* pairs : {&previous, &current, &pending}) pairs->reserve(ROOM_FOR_PAIRS);
}

void Touches::addListener(Listener listener) {
    listeners.push_back(std::move(listener));
}

void Touches::report(b2World& solver) {
    // The swap trades buffers, so both keep their reserved room.
    std::swap(previous, current);
    collect(solver);
    pending.clear();
    queue(Event::End, previous, current);
    queue(Event::Begin, current, previous);
    // Reversed so that taking from the back gives the queued order. Each pair is popped before its
    // handler runs, because the handler may shrink the list through forget.
    std::ranges::reverse(pending);
    while (!pending.empty()) {
        const Pair pair = pending.back();
        pending.pop_back();
        deliver(pair);
    }
}

void Touches::collect(b2World& solver) {
    current.clear();
    for (b2Contact* contact = solver.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        Shape& a = shapeOf(contact->GetFixtureA());
        Shape& b = shapeOf(contact->GetFixtureB());
        match(a, b);
        match(b, a);
    }
    // The binary search in queue relies on this order.
    std::ranges::sort(current, {}, &Pair::key);
    const auto repeats = std::ranges::unique(current, {}, &Pair::key);
    current.erase(repeats.begin(), repeats.end());
}

void Touches::match(Shape& first, Shape& second) {
    const Tags firstTags = first.tags() | first.body().tags();
    const Tags secondTags = second.tags() | second.body().tags();
    if (firstTags.empty() || secondTags.empty()) return;

    // A side counts as its body if the body has the tag, else as the shape. Two wheels, 4 and 5,
    // of a tagged body 3 give the same key on the ground, so the touch begins once and ends when
    // the last wheel lifts. If only the wheels are tagged, each reports its own.
    const auto bearer = [](const Shape& shape, Tags wanted) {
        return shape.body().hasTag(wanted) ? shape.body().serial : shape.serial;
    };
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        const Listener& listener = listeners[i];
        if (listener.first.intersects(firstTags) && listener.second.intersects(secondTags) &&
            listener.interaction == interactionOf(first, second)) {
            current.push_back({{i, bearer(first, listener.first), bearer(second, listener.second)},
                               &first,
                               &second});
        }
    }
}

void Touches::queue(Event event, const std::vector<Pair>& pairs, const std::vector<Pair>& unless) {
    for (const Pair& pair : pairs) {
        if (listeners[std::get<0>(pair.key)].event == event &&
            !std::ranges::binary_search(unless, pair.key, {}, &Pair::key)) {
            pending.push_back(pair);
        }
    }
}

void Touches::deliver(Pair pair) const {
    // This reference would dangle if a handler added a listener and the vector grew.
    const Listener& listener = listeners[std::get<0>(pair.key)];
    const Shape &first = *pair.first, &second = *pair.second;

    // An earlier report of this step may have changed a filter or a sensor switch.
    const bool stillMeet =
        first.meets(second) && interactionOf(first, second) == listener.interaction;
    if (listener.event == Event::Begin && !stillMeet) return;

    // Keeps both bodies alive until the handler returns, even if it takes them out of the space.
    const BodyPtr firstBody = first.body().shared_from_this();
    const BodyPtr secondBody = second.body().shared_from_this();
    listener.handler({listener.event, *firstBody, *secondBody});
}

// The list `previous` can be left alone: once the queue is filled, it is only swapped and cleared.
// Erasing keeps `current` sorted. A forgotten pair gets no end report.
template <class Predicate>
void Touches::forgetShapes(Predicate gone) {
    for (auto* pairs : {&current, &pending}) {
        std::erase_if(*pairs,
                      [&](const Pair& pair) { return gone(*pair.first) || gone(*pair.second); });
    }
}

void Touches::forget(const Body& body) {
    forgetShapes([&](const Shape& shape) { return &shape.body() == &body; });
}

void Touches::forget(const Shape& shape) {
    forgetShapes([&](const Shape& other) { return &other == &shape; });
}

// Emptying `pending` also ends the loop in report when a handler clears the space.
void Touches::forgetAll() {
    current.clear();
    pending.clear();
}

}  // namespace physics
