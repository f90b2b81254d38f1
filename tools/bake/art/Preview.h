#pragma once

#include "bake/Job.h"

namespace bake {

/// Runs `bake preview` with the arguments after that word; false if they make no sense.
bool preview(const Sources& sources, const std::vector<std::string>& arguments);

}  // namespace bake
