/*
 * Collects records by phase and finally merges the phases into the layers of a level. Boxes, lines
 * and solids are turned into params and all pass through add, which puts the position first and
 * rounds the numbers. Within a phase, records keep the order in which they were added.
 */
#include "bake/levels/Records.h"

#include "game/race/creator/ClassNames.h"

namespace bake {

double rounded(double value) {
    return std::round(value * 100) / 100;
}

void Records::add(Phase phase, std::string_view className, Vec2 position, Value::Object params) {
    params.insert(params.begin(), {{"x", position.x}, {"y", position.y}});
    for (auto& [key, value] : params) {
        if (value.isNumber()) value = rounded(*value.number());
    }
    phases[static_cast<int>(phase)].push_back(
        Value::object({{"className", className}, {"params", std::move(params)}}));
}

void Records::addBox(Phase phase, std::string_view className, const Rect& box,
                     Value::Object params) {
    params.insert(params.begin(), {{"width", box.width}, {"height", box.height}});
    add(phase, className, box.center(), std::move(params));
}

void Records::addLine(Phase phase, std::string_view className, std::span<const Vec2> points,
                      Value::Object params) {
    // Vertices are relative to a whole-numbered origin, which the rounding in add cannot shift. A
    // first point at x 10.4 gives origin 10 and vertex 0.4.
    const Vec2 origin{std::round(points.front().x), std::round(points.front().y)};
    Value::Array vertices;
    for (const Vec2 point : points) {
        const Vec2 vertex = point - origin;
        // Rounded here because add reaches only the numbers directly in params, not nested ones.
        vertices.push_back(Value::object({{"x", rounded(vertex.x)}, {"y", rounded(vertex.y)}}));
    }
    params.emplace_back("vertices", std::move(vertices));
    add(phase, className, origin, std::move(params));
}

void Records::addSolid(std::span<const Vec2> points, double thickness, double friction,
                       double direction) {
    Value::Object params{
        {"physic", true}, {"thick", thickness}, {"directed", true}, {"direction", direction}};
    // Friction 1 counts as the default and needs no material of its own.
    if (friction != 1) {
        params.insert(
            params.end(),
            {{"customMaterial", true}, {"dyFriction", friction}, {"stFriction", friction}});
    }
    addLine(Phase::Ground, ClassNames::GROUND, points, std::move(params));
}

Value Records::layers() const {
    // One entry per phase, never falling, so that layers keep the phase order. A new phase needs
    // an entry here, or at() throws.
    constexpr std::array LAYER_OF_PHASE{0, 1, 1, 2, 2, 3, 3, 4, 4};
    Value::Array layers(LAYER_OF_PHASE.back() + 1);
    for (std::size_t phase = 0; phase < phases.size(); ++phase) {
        for (const Value& record : phases[phase]) layers[LAYER_OF_PHASE.at(phase)].push(record);
    }
    return layers;
}

}  // namespace bake
