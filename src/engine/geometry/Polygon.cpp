/*
 * Measures closed outlines and cuts them into triangles or convex pieces. The cutting works on
 * rings, lists of indexes into the caller's outline that clockwiseRing has cleaned and put in
 * clockwise order. decompose cuts a convex outline straight into wedges; any other goes through
 * triangulate, whose ear clipper yields triangles that mergedTriangles joins again across shared
 * edges. Both routes rely on pieces running clockwise, and slivers are dropped at the end.
 */
#include "engine/geometry/Polygon.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

using Indexes = std::vector<int>;

constexpr double STRAIGHT = 1e-9;       // a turn whose sine is smaller is none
constexpr double MIN_THICKNESS = 0.02;  // a piece thinner than this on average is a sliver

/// The sine of the turn at `b`, positive when clockwise on screen; 0 at a repeated point.
double turn(Vec2 a, Vec2 b, Vec2 c) {
    // Both sides are brought to length 1, so the result depends on the angle alone and STRAIGHT
    // works at any scale.
    return (b - a).normalized().cross((c - b).normalized());
}

/// The indexes of an outline's distinct, finite points, in the order that runs clockwise.
Indexes clockwiseRing(std::span<const Vec2> outline) {
    Indexes ring;
    for (int i = 0; i < std::ssize(outline); ++i) {
        if (!std::isfinite(outline[i].x) || !std::isfinite(outline[i].y)) return {};
        if (ring.empty() || outline[i] != outline[ring.back()]) ring.push_back(i);
    }
    while (ring.size() > 1 && outline[ring.back()] == outline[ring.front()]) ring.pop_back();
    if (ring.size() < 3) return {};
    // The first corner stays in front: 0 1 2 3 becomes 0 3 2 1.
    if (Polygon::signedArea(outline) < 0) std::reverse(ring.begin() + 1, ring.end());
    return ring;
}

/// Triangulates by cutting off corners whose triangle holds no other corner.
class EarClipper {
public:
    // before and after form a circular linked list indexed like the outline, so cutting a corner
    // takes one link() and the other indexes stay valid.
    EarClipper(std::span<const Vec2> outline, const Indexes& ring)
        : points(outline), before(outline.size()), after(outline.size()), left(ring.size()) {
        for (std::size_t i = 0; i < ring.size(); ++i) link(ring[i], ring[(i + 1) % ring.size()]);
        // Only a corner that is not convex can spoil an ear, and cutting makes no new ones.
        for (int corner : ring) {
            if (turnAt(corner) <= STRAIGHT) dents.push_back(corner);
        }
        std::ranges::stable_sort(dents, {}, [this](int corner) { return points[corner].x; });
    }

    // Walks the ring, cutting or passing one corner at a time, until fewer than three remain. A
    // clockwise square 0 1 2 3 started at 0 gives 3 0 1 and then 1 2 3.
    Indexes run(int corner) {
        Indexes triangles;
        std::size_t refused = 0;
        while (left >= 3) {
            const double bend = turnAt(corner);
            // After a whole round without an ear the outline crosses itself: cut regardless.
            const bool ear = bend > STRAIGHT && (refused > left || isEmpty(corner));
            // A straight corner falls through and is cut without a triangle. With 5 corners left,
            // 6 refusals in a row waive the emptiness test, and after 11 even a dent is dropped,
            // so the loop must end.
            if (!ear && std::abs(bend) > STRAIGHT && refused <= 2 * left) {
                corner = after[corner];
                ++refused;
                continue;
            }
            const int previous = before[corner], next = after[corner];
            if (ear) triangles.insert(triangles.end(), {previous, corner, next});
            link(previous, next);
            after[corner] = CUT;
            --left;
            refused = 0;
            corner = after[next];  // skipping one avoids fans of long, thin triangles
        }
        return triangles;
    }

private:
    static constexpr int CUT = -1;

    void link(int from, int to) {
        after[from] = to;
        before[to] = from;
    }

    double turnAt(int corner) const {
        return turn(points[before[corner]], points[corner], points[after[corner]]);
    }

    bool isEmpty(int corner) const {
        const Vec2 a = points[before[corner]], b = points[corner], c = points[after[corner]];
        // dents is sorted by x, so only those within the triangle's width are looked at.
        const auto [minX, maxX] = std::minmax({a.x, b.x, c.x});
        auto dent =
            std::ranges::lower_bound(dents, minX, {}, [this](int i) { return points[i].x; });
        for (; dent != dents.end() && points[*dent].x <= maxX; ++dent) {
            const Vec2 p = points[*dent];
            if (after[*dent] == CUT || p == a || p == b || p == c) continue;
            // The triangle runs clockwise, so a point inside or on its border has no negative
            // cross product.
            if ((b - a).cross(p - a) >= 0 && (c - b).cross(p - b) >= 0 &&
                (a - c).cross(p - c) >= 0) {
                return false;
            }
        }
        return true;
    }

    std::span<const Vec2> points;
    Indexes before, after, dents;
    std::size_t left;
};

Polygon::Outline pointsOf(std::span<const Vec2> outline, const Indexes& ring) {
    Polygon::Outline points;
    for (int index : ring) points.push_back(outline[index]);
    return points;
}

/// Drops the corners at which an outline does not turn clockwise.
Polygon::Outline strictlyConvex(Polygon::Outline points) {
    // kept counts corners accepted in a row. Dropping one changes the turn at its neighbours, so
    // the count starts again, and the loop ends after a full round without a drop or below three
    // corners.
    for (std::size_t i = 0, kept = 0; points.size() >= 3 && kept < points.size();) {
        const std::size_t n = points.size();
        i %= n;
        if (turn(points[(i + n - 1) % n], points[i], points[(i + 1) % n]) > STRAIGHT) {
            ++i;
            ++kept;
        } else {
            points.erase(points.begin() + i);
            kept = 0;
        }
    }
    return points;
}

// For a long strip, twice the area over the perimeter is close to its thickness: 10 by 0.01 gives
// 0.2 against 0.4 and is a sliver.
bool isSliver(const Polygon::Outline& piece) {
    double perimeter = 0;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        perimeter += (piece[(i + 1) % piece.size()] - piece[i]).length();
    }
    return piece.size() < 3 || 2 * Polygon::signedArea(piece) <= MIN_THICKNESS * perimeter;
}

/// Cuts a convex outline into wedges that meet at its first corner.
std::vector<Polygon::Outline> wedges(const Polygon::Outline& convex, std::size_t maxCorners) {
    std::vector<Polygon::Outline> pieces;
    // Neighbouring wedges share a corner, hence the step of maxCorners - 2, which needs maxCorners
    // above 2 to advance. A hexagon with a limit of 4 gives 0 1 2 3 and 0 3 4 5.
    for (std::size_t from = 1; from + 1 < convex.size(); from += maxCorners - 2) {
        const std::size_t to = std::min(from + maxCorners - 1, convex.size());
        pieces.push_back({convex.front()});
        pieces.back().insert(pieces.back().end(), convex.begin() + from, convex.begin() + to);
    }
    return pieces;
}

/// Joins neighbouring triangles for as long as the result stays convex and small enough.
std::vector<Polygon::Outline> mergedTriangles(std::span<const Vec2> outline,
                                              std::size_t maxCorners) {
    const Indexes triangles = Polygon::triangulate(outline);
    std::vector<Indexes> rings;
    std::map<std::pair<int, int>, std::size_t> ringOfEdge;
    for (auto corners = triangles.begin(); corners != triangles.end(); corners += 3) {
        Indexes ring(corners, corners + 3);
        for (int side = 0; side < 3; ++side) {
            const int from = corners[side], to = corners[(side + 1) % 3];
            // Both rings run clockwise, so a neighbour has the shared edge in the opposite
            // direction.
            const auto neighbour = ringOfEdge.find({to, from});
            if (neighbour == ringOfEdge.end()) continue;
            Indexes& other = rings[neighbour->second];
            // An absorbed ring stays as an empty entry, so the indexes in ringOfEdge remain valid.
            // The two shared corners count once.
            if (other.empty() || ring.size() + other.size() - 2 > maxCorners) continue;

            Indexes joined = ring, rest = other;
            // After the rotations joined starts at `to` and ends at `from`, and rest the other way
            // round, so the inner corners of rest close the gap: 1 2 3 and 3 0 1 across edge 3 1
            // give 1 2 3 0.
            std::ranges::rotate(joined, std::ranges::find(joined, to));
            std::ranges::rotate(rest, std::ranges::find(rest, from));
            joined.insert(joined.end(), rest.begin() + 1, rest.end() - 1);
            if (!Polygon::isConvex(pointsOf(outline, joined))) continue;
            ring = joined;
            other.clear();
        }
        for (std::size_t i = 0; i < ring.size(); ++i) {
            ringOfEdge[{ring[i], ring[(i + 1) % ring.size()]}] = rings.size();
        }
        rings.push_back(ring);
    }

    std::vector<Polygon::Outline> pieces;
    // isConvex lets straight corners pass, so they are removed here; empty rings stay empty and go
    // out with the slivers in decompose.
    for (const Indexes& ring : rings) pieces.push_back(strictlyConvex(pointsOf(outline, ring)));
    return pieces;
}

}  // namespace

double Polygon::signedArea(std::span<const Vec2> outline) {
    double twice = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        twice += (outline[i - 1] - outline[0]).cross(outline[i] - outline[0]);
    }
    return twice / 2;
}

Vec2 Polygon::centroid(std::span<const Vec2> outline) {
    Vec2 moment;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        const Vec2 a = outline[i - 1] - outline[0], b = outline[i] - outline[0];
        // Each triangle's centroid, (a + b) / 3, is weighted by its area, a.cross(b) / 2; the sign
        // of the winding cancels in the division below.
        moment += (a + b) * (a.cross(b) / 6);
    }
    return outline[0] + moment / signedArea(outline);
}

bool Polygon::isConvex(std::span<const Vec2> outline) {
    const Indexes ring = clockwiseRing(outline);
    if (ring.empty() || signedArea(outline) == 0) return false;
    double turned = 0;
    for (std::size_t i = 0, n = ring.size(); i < n; ++i) {
        const Vec2 a = outline[ring[i]], b = outline[ring[(i + 1) % n]];
        const Vec2 c = outline[ring[(i + 2) % n]];
        const double sine = turn(a, b, c);
        if (sine < -STRAIGHT) return false;
        // Adds the angle of the turn. A five-pointed star drawn in one stroke turns the same way
        // at each corner but by 4 pi in all, so only this sum rejects it.
        turned += std::atan2(std::abs(sine), (b - a).normalized().dot((c - b).normalized()));
    }
    return turned < 2.5 * PI;  // once round is 2 pi, and twice round 4 pi
}

std::vector<int> Polygon::triangulate(std::span<const Vec2> outline) {
    const Indexes ring = clockwiseRing(outline);
    return ring.empty() ? Indexes{} : EarClipper(outline, ring).run(ring.front());
}

std::vector<Polygon::Outline> Polygon::decompose(std::span<const Vec2> outline,
                                                 std::size_t maxCorners) {
    maxCorners = std::max<std::size_t>(maxCorners, 3);  // a piece has at least three
    std::vector<Outline> pieces =
        isConvex(outline)
            ? wedges(strictlyConvex(pointsOf(outline, clockwiseRing(outline))), maxCorners)
            : mergedTriangles(outline, maxCorners);
    std::erase_if(pieces, isSliver);
    return pieces;
}

Polygon::Outline Polygon::box(double width, double height, Vec2 center) {
    const double x = width / 2, y = height / 2;
    return {center + Vec2{-x, -y}, center + Vec2{x, -y}, center + Vec2{x, y}, center + Vec2{-x, y}};
}

Polygon::Outline Polygon::regular(double radiusX, double radiusY, int corners) {
    Outline outline;
    for (int i = 0; i < corners; ++i) {
        // Angles grow clockwise on screen, so the points run that way too.
        const Vec2 unit = Vec2::polar(1, 2 * PI * i / corners);
        outline.push_back({unit.x * radiusX, unit.y * radiusY});
    }
    return outline;
}
