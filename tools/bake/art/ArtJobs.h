#pragma once

#include "bake/Job.h"

namespace bake {

/// Bakes content/art as docs/art.md describes.
std::vector<Job> artJobs(const Sources& sources);

}  // namespace bake
