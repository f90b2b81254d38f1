/*
 * Appends triangles to the caller's list, two for each quad. Filling cuts the outlines at the x of
 * every corner, sweeps the sorted edges from left to right, and pairs those that cross a slice.
 * Strokes move each point sideways along a mitre, and feathering adds strips that fade from full
 * alpha to none.
 */
#include "engine/display/Tessellation.h"

#include <algorithm>

#include "engine/geometry/Polygon.h"

namespace Tessellation {

namespace {

constexpr double LONGEST_MITRE = 2.5;  // times the offset

struct Edge {
    Vec2 left, right;
    double yAt(double x) const {
        return std::lerp(left.y, right.y, (x - left.x) / (right.x - left.x));
    }
};

MeshVertex vertex(Vec2 p, double u = 0, double v = 0, float alpha = 1) {
    return {float(p.x), float(p.y), float(u), float(v), alpha};
}

void addQuad(std::vector<MeshVertex>& out, MeshVertex a, MeshVertex b, MeshVertex c, MeshVertex d) {
    out.insert(out.end(), {a, b, c, c, b, d});
}

// The way from a bend to the point that is one unit to the right of both its segments.
Vec2 mitre(Vec2 before, Vec2 after) {
    const Vec2 normal = (before + after).normalized().perpendicular();
    // The dot product is the cosine of half the turn: a right-angled bend gives 0.71 and a mitre
    // 1.41 long, while the limit of 0.4 holds that of a hairpin at 2.5.
    return normal / std::max(normal.dot(after.perpendicular()), 1 / LONGEST_MITRE);
}

}  // namespace

void fill(std::span<const std::vector<Vec2>> outlines, std::vector<MeshVertex>& out) {
    std::vector<Edge> edges;
    std::vector<double> cuts;
    for (const auto& outline : outlines) {
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
            cuts.push_back(a.x);
            // An upright edge spans no slice, and yAt would divide by zero for it.
            if (a.x != b.x) edges.push_back(a.x < b.x ? Edge{a, b} : Edge{b, a});
        }
    }
    std::ranges::sort(cuts);
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    std::ranges::sort(edges, {}, [](const Edge& e) { return e.left.x; });

    std::vector<Edge> crossing;
    auto next = edges.begin();
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double left = cuts[i], right = cuts[i + 1];
        std::erase_if(crossing, [left](const Edge& e) { return e.right.x <= left; });
        while (next != edges.end() && next->left.x <= left) crossing.push_back(*next++);
        // Edges that meet in a corner are equally high at the cut, so their order is read in the
        // middle.
        std::ranges::sort(crossing, {}, [=](const Edge& e) { return e.yAt((left + right) / 2); });
        // The inside lies between the first and second edge, then the third and fourth. A square
        // from 0 to 10 with a hole from 4 to 6 has four edges in its middle slice, so one quad
        // goes on each side of the hole.
        for (std::size_t k = 0; k + 1 < crossing.size(); k += 2) {
            const auto on = [&](std::size_t e, double x) {
                return vertex({x, crossing[e].yAt(x)});
            };
            addQuad(out, on(k, left), on(k, right), on(k + 1, left), on(k + 1, right));
        }
    }
}

void feather(std::span<const Vec2> outline, double width, std::vector<MeshVertex>& out) {
    // The sign follows the outline's direction, so the rim lies outside either way round.
    const double outward = Polygon::signedArea(outline) > 0 ? -width : width;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        if (a.x == b.x || a.y == b.y) continue;
        const Vec2 offset = (b - a).normalized().perpendicular() * outward;
        addQuad(out, vertex(a), vertex(b), vertex(a + offset, 0, 0, 0),
                vertex(b + offset, 0, 0, 0));
    }
}

void stroke(std::span<const Vec2> line, const Band& band, std::vector<MeshVertex>& out) {
    if (line.size() < 2) return;
    const std::size_t last = line.size() - 1;
    const bool closed = last > 1 && line.front() == line.back();
    const auto heading = [&](std::size_t segment) {
        return (line[segment + 1] - line[segment]).normalized();
    };
    // Both ends of a closed line join its last and first segments and so meet exactly; the ends of
    // an open line are square to their own segment.
    const auto sideways = [&](std::size_t i) {
        return mitre(heading(i > 0    ? i - 1
                             : closed ? last - 1
                                      : 0),
                     heading(i < last ? i
                             : closed ? 0
                                      : last - 1));
    };

    double u = 0;
    for (std::size_t i = 0; i < last; ++i) {
        const Vec2 a = line[i], b = line[i + 1];
        const Vec2 atA = sideways(i), atB = sideways(i + 1);
        // At a period of 64, a segment of 100 runs from u 0 to 1.5625; the next starts at 0.5625,
        // the same place in the pattern.
        const double nextU = u + (b - a).length() / band.period;
        addQuad(out, vertex(a + atA * band.from, u, 0, band.fromAlpha),
                vertex(b + atB * band.from, nextU, 0, band.fromAlpha),
                vertex(a + atA * band.to, u, 1, band.toAlpha),
                vertex(b + atB * band.to, nextU, 1, band.toAlpha));
        u = nextU - std::floor(nextU);  // small numbers keep the pattern sharp far down the line
    }
}

}  // namespace Tessellation
