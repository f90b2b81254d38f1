#pragma once

#include "bake/Job.h"
#include "bake/art/Expander.h"

namespace bake {

/// The pose, of the given kind, of a q:armature or of a q:car in the garage.
Pose armaturePose(const Element& armature, Pose::Kind kind);
std::string armatureName(const Element& armature);

/// The skeleton XML of some armatures and the atlas of their pictures, at paths such as
/// "menu/skeleton" and "menu/texture".
std::vector<Output> bakeSkeleton(const std::vector<Element>& armatures,
                                 const std::string& skeletonPath, const std::string& atlasPath);

}  // namespace bake
