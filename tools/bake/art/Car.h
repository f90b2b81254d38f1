#pragma once

#include <optional>

#include "bake/art/Sheet.h"
#include "engine/geometry/Motion.h"

namespace bake {

/// What the marks of a q:car say. Points are in the units of the drawing.
struct Car {
    enum class Role { BODY, ART, PART, WHEEL };

    /// A child that is drawn.
    struct Piece {
        Role role;
        Element element;
        Vec2 origin;
    };

    /// A motion about a point.
    struct Joint {
        Vec2 centre;
        Motion motion;
    };

    explicit Car(const Element& element);

    /// How a piece moves in the car's armature, from the outermost joint inwards.
    std::vector<Joint> jointsOf(const Piece& piece) const;
    /// From the drawing into the garage's armature.
    Matrix garageTransform() const;

    Element element;
    std::string skin;
    double raceScale;
    double duration;  ///< Of the armature's loop, in seconds.
    std::vector<Piece> pieces;
    std::vector<Vec2> outline;
    Vec2 fire;
};

}  // namespace bake
