#pragma once

#include "bake/Job.h"

namespace bake {

/// One job for each file of recipes in content/sounds.
std::vector<Job> soundJobs(const Sources& sources);

}  // namespace bake
