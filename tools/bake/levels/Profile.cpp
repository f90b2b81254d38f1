/*
 * Interpolates a height line with one cubic per gap between knots, matching height and slope at
 * each knot so that the pieces join smoothly. Everything else, from angles to sampled points and
 * extremes, is derived from yAt. Knots must be added with rising x, because yAt searches them by
 * halving and slopes divide by the distance between them. At least one knot must exist before any
 * query.
 */
#include "bake/levels/Profile.h"

#include <algorithm>

namespace bake {

void Profile::add(Vec2 point, std::optional<double> slope) {
    knots.push_back({point, slope});
}

// A missing slope becomes the harmonic mean of the neighbouring chords' slopes, which leans to the
// flatter one: 1 and 3 give 1.5. Peaks, dips and open ends get 0.
double Profile::slopeOf(std::size_t knot) const {
    if (knots[knot].slope) return *knots[knot].slope;
    if (knot == 0 || knot + 1 == knots.size()) return 0;
    const Vec2 in = knots[knot].point - knots[knot - 1].point;
    const Vec2 out = knots[knot + 1].point - knots[knot].point;
    const double before = in.y / in.x, after = out.y / out.x;
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

double Profile::yAt(double x) const {
    // These two returns also ensure that a knot exists on both sides of x below.
    if (x <= first().x) return first().y;
    if (x >= last().x) return last().y;
    const std::size_t next =
        std::ranges::upper_bound(knots, x, {}, [](const Knot& k) { return k.point.x; }) -
        knots.begin();
    const Vec2 a = knots[next - 1].point, b = knots[next].point;
    const double width = b.x - a.x, t = (x - a.x) / width, u = 1 - t;
    return a.y + (b.y - a.y) * t * t * (3 - 2 * t) +
           width * t * u * (slopeOf(next - 1) * u - slopeOf(next) * t);
}

double Profile::angleAt(double x, double width) const {
    return (at(x + width / 2) - at(x - width / 2)).angle();
}

std::pair<double, double> Profile::extent(double from, double to) const {
    // Extremes come from the sampled points, so they are close rather than exact. Top is the
    // smallest y.
    const auto [top, bottom] = std::ranges::minmax(sample(from, to), {}, &Vec2::y);
    return {top.y, bottom.y};
}

double Profile::lowest(double from, double to) const {
    return extent(from, to).second;
}

double Profile::highest(double from, double to) const {
    return extent(from, to).first;
}

std::vector<Vec2> Profile::sample(double from, double to) const {
    std::vector<Vec2> points{at(from)};
    for (const Knot& knot : knots) {
        const double x = knot.point.x;
        // Knots within 1 of either end are skipped, which avoids tiny pieces there.
        if (x > from + 1 && x < to - 1) refine(points.back().x, x, points);
    }
    refine(points.back().x, to, points);
    return points;
}

void Profile::refine(double from, double to, std::vector<Vec2>& points) const {
    // A wheel takes a corner this shallow without a jolt.
    constexpr double MAX_TURN = toRadians(1.5);
    constexpr double SHORTEST = 16, LONGEST = 400;
    const Vec2 chord = at(to) - at(from);
    const double middle = (from + to) / 2;
    const auto bends = [&](double x) { return std::abs(angleAt(x) - chord.angle()) > MAX_TURN; };
    // Long pieces are halved even when straight: 1000 becomes four of 250. The shortest length
    // ends the recursion at sharp bends.
    if (chord.length() > LONGEST ||
        (chord.length() > SHORTEST && (bends(from) || bends(middle) || bends(to)))) {
        refine(from, middle, points);
        refine(middle, to, points);
    } else {
        points.push_back(at(to));
    }
}

}  // namespace bake
