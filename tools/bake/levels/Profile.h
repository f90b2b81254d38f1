#pragma once

#include <optional>
#include <vector>

#include "engine/geometry/Vec2.h"

namespace bake {

/// A smooth line from left to right through knots, level beyond its ends. As everywhere in a
/// level y points down, so a positive slope runs downhill.
class Profile {
public:
    /// Without a slope, the knot takes one with which the line does not overshoot its neighbours.
    void add(Vec2 point, std::optional<double> slope = std::nullopt);

    /// Adds a knot at a distance from the last one.
    void step(double dx, double dy, std::optional<double> slope = std::nullopt) {
        add(last() + Vec2{dx, dy}, slope);
    }
    void setLastSlope(double slope) { knots.back().slope = slope; }

    Vec2 first() const { return knots.front().point; }
    Vec2 last() const { return knots.back().point; }

    double yAt(double x) const;
    Vec2 at(double x) const { return {x, yAt(x)}; }

    /// Of the chord across `width` around x, in radians.
    double angleAt(double x, double width = 2) const;

    /// The y of the lowest and of the highest ground in a range.
    double lowest(double from, double to) const;
    double highest(double from, double to) const;

    /// Points that lie closer where the line bends more.
    std::vector<Vec2> sample(double from, double to) const;

private:
    struct Knot {
        Vec2 point;
        std::optional<double> slope;
    };

    double slopeOf(std::size_t knot) const;
    std::pair<double, double> extent(double from, double to) const;
    void refine(double from, double to, std::vector<Vec2>& points) const;

    std::vector<Knot> knots;
};

}  // namespace bake
