#pragma once

#include <array>
#include <span>

#include "engine/formats/Value.h"
#include "engine/geometry/Rect.h"

namespace bake {

/// When a record is built, which decides what it is drawn over and what it can refer to.
enum class Phase {
    Ground,      ///< Unseen: bodies and the camera path.
    BackDecor,   ///< Its feet are hidden by the surface.
    Landscape,   //
    Surface,     ///< The ground's fill and line.
    Overlay,     ///< Decor over the ground.
    Mechanisms,  ///< Before any sensor that a joint could take for its second body.
    Objects,     //
    Toggles,     ///< After all that they switch.
    Hints,       ///< The last toggle decides which buttons wait for their hint.
};

/// The records of a level file as they are collected.
class Records {
public:
    void add(Phase phase, std::string_view className, Vec2 position, Value::Object params = {});
    void addBox(Phase phase, std::string_view className, const Rect& box, Value::Object params);

    /// A record with "vertices", from points in level coordinates.
    void addLine(Phase phase, std::string_view className, std::span<const Vec2> points,
                 Value::Object params);

    /// Ground that cannot be seen, reaching `direction` degrees from the x axis: straight down
    /// unless given.
    void addSolid(std::span<const Vec2> points, double thickness, double friction = 1,
                  double direction = 90);

    /// The file's "layers".
    Value layers() const;

private:
    std::array<Value::Array, static_cast<int>(Phase::Hints) + 1> phases;
};

/// To two decimals, which keeps the files short.
double rounded(double value);

}  // namespace bake
