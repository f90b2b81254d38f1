#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/race/view/IRaceView.h"

class DisplayObject;
struct TransformRecord;

/// Holds the one race view of the run, and names its layers.
class RaceViewCurrent {
public:
    static constexpr int LANSCAPE_LAYER = 0;
    static constexpr int OBJECTS_LAYER = 1;
    static constexpr int PARTICLES_LAYER = 2;
    static constexpr int CARS_LAYER = 3;
    static constexpr int FRONT_DECOR_LAYER = 4;
    static constexpr int FRONT_LAYER = 5;
    static constexpr int LAYER_COUNT = 6;

    static inline std::shared_ptr<IRaceView> current;

    static Sprite& layer(int id) { return *current->getContainer(id); }

    /// Wait for the end of the build, which moves them into the front layer, decor first.
    static inline std::vector<std::shared_ptr<DisplayObject>> frontAnim, frontDecor;

    /// Places an object. With `rad`, the record's rotation is in degrees and is converted.
    static void setTransform(DisplayObject& disp, const TransformRecord& params,
                             std::optional<Vec2> pivot, bool rad = true);
};
