#pragma once

#include "bake/Job.h"

namespace bake {

/// One job for each source in content/levels, and one for the smart bots.
std::vector<Job> levelJobs(const Sources& sources);

}  // namespace bake
