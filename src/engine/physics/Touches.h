#pragma once

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/physics/Listener.h"

class b2World;

namespace physics {

class Shape;

/// Tells a space's listeners what began and ended, by comparing what touches after a step with
/// what touched after the one before. So a shape that is rebuilt in between goes unnoticed.
class Touches {
public:
    Touches();

    void addListener(Listener listener);
    void report(b2World& solver);

    // Drop what is known of something, reports still to come in this step included.
    void forget(const Body& body);
    void forget(const Shape& shape);
    void forgetAll();

private:
    /// Two shapes that match a listener's sides.
    struct Pair {
        /// The listener's index, then for each side the serial of the body or shape with the tag.
        std::tuple<std::size_t, std::uint64_t, std::uint64_t> key;
        Shape* first;
        Shape* second;
    };

    void collect(b2World& solver);
    void match(Shape& first, Shape& second);
    void queue(Event event, const std::vector<Pair>& pairs, const std::vector<Pair>& unless);
    void deliver(Pair pair) const;

    template <class Predicate>
    void forgetShapes(Predicate gone);

    std::vector<Listener> listeners;
    std::vector<Pair> previous, current;
    std::vector<Pair> pending;  ///< The next report is the last.
};

}  // namespace physics
