#pragma once

#include "bake/Job.h"

namespace bake {

/// The files that the game reads as they are written: data, car files and the two type faces.
std::vector<Job> copyJobs(const Sources& sources);

}  // namespace bake
