#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry/Motion.h"

struct XmlElement;

/// One <armature> of a skeleton file, checked: every index is in range. See docs/formats.md.
struct ArmatureData {
    struct Bone {
        std::optional<std::size_t> parent;  ///< Always an earlier bone.
        Matrix rest;                        ///< From the bone's units to the armature's.
    };

    /// A picture, placed in the armature at rest.
    struct Slot {
        std::string image;
        std::optional<std::size_t> bone;
        Vec2 corner;
    };

    struct Animation {
        double duration = 1;         ///< Seconds.
        std::vector<Motion> tracks;  ///< One for each bone.
    };

    /// Throws a ContentError that names `fileName`.
    ArmatureData(const XmlElement& armature, const std::string& fileName);

    std::string name;
    std::vector<Bone> bones;
    std::vector<Slot> slots;  ///< From back to front.
    std::map<std::string, Animation> animations;
};
