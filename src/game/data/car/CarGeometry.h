#pragma once

#include <string>
#include <vector>

#include "engine/geometry/Vec2.h"

class Value;

/// The shape of one car skin, in pixels from the chassis origin with x towards the front. Angles
/// are in radians.
struct CarGeometry {
    /// A dangling box, by its centre.
    struct Part {
        double x = 0, y = 0, w = 0, h = 0, r = 0;
    };

    /// A decoration: the image "car_art_<skin>_<id>" or the flipbook "car_anim_<skin>_<id>".
    struct Art {
        std::string id;
        double x = 0, y = 0, r = 0;
    };

    /// Throws a ContentError that names `fileName` if the entry is malformed.
    static CarGeometry fromRecord(const Value& entry, const std::string& fileName);

    std::vector<Vec2> points;  ///< The outline; empty for a chassis without colliders.
    std::vector<Part> parts;   ///< Each hangs on the one before, the first on the chassis.
    std::vector<Vec2> joints;  ///< The hinge of each part.
    std::vector<Art> art;
    Vec2 firepoint;  ///< Where the boost fire comes out.
};

/// Reads a record's "x" and "y"; throws a ContentError that names `fileName` without them.
Vec2 pointFromRecord(const Value& record, const std::string& fileName);
