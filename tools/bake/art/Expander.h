#pragma once

#include "bake/art/Drawing.h"
#include "bake/art/Sheet.h"

namespace bake {

/// How a marked element is to be drawn.
struct Pose {
    enum class Kind {
        STILL,     ///< A picture or the frame of a flipbook; cars stand still.
        SNAPSHOT,  ///< An armature as it looks at `time`.
        RIG,       ///< An armature at rest, with what moves marked as bones.
    };

    Kind kind = Kind::STILL;
    double time = 0;  ///< From 0 to 1 over the flipbook or the armature's loop.
    int frame = 0;
    double duration = 1;  ///< Of an armature, in seconds.
    bool race = false;    ///< Leaves out what is q:garage-only.
    Matrix transform;     ///< Applied around the element's own.

    /// This pose at a frame of a flipbook.
    Pose atFrame(const Element& flipbook, int index) const;
};

/// Writes out the shorthands and the movement of an element, which inherits its ancestors' paint.
Drawing expand(const Element& element, const Pose& pose);

}  // namespace bake
