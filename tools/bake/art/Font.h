#pragma once

#include "bake/Job.h"
#include "bake/art/Sheet.h"

namespace bake {

/// The printable ASCII characters in the paint of a <text q:font>, as `path`.png and `path`.fnt.
/// Advances and kerning come from the TrueType file `face`.
std::vector<Output> bakeFont(const Element& sample, const std::filesystem::path& face,
                             const std::string& path);

}  // namespace bake
