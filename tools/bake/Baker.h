#pragma once

#include "bake/Job.h"
#include "bake/JobCache.h"

namespace bake {

/// Brings app/, embedded/ and the source that builds the latter in up to date with a list of jobs.
class Baker {
public:
    Baker(std::filesystem::path project, std::filesystem::path build, JobCache cache);

    /// Returns how many jobs had to run. The result of a job is reused for as long as its inputs,
    /// the folder of its code and the engine files which that folder includes stay the same.
    int bake(const std::vector<Job>& jobs) const;

private:
    std::string keyOf(const Job& job, const std::string& codeKey) const;
    std::vector<std::filesystem::path> codeOf(const std::string& folder) const;
    void install(const std::vector<Output>& outputs) const;

    std::filesystem::path project;
    std::filesystem::path build;
    JobCache cache;
};

}  // namespace bake
