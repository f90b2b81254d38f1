#pragma once

#include <optional>

#include "bake/Job.h"

namespace bake {

/// The results of jobs by key, one file each, in a folder that any number of builds may share.
class JobCache {
public:
    explicit JobCache(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// Nothing if the entry is absent or damaged.
    std::optional<std::vector<Output>> find(const std::string& key) const;
    void store(const std::string& key, const std::vector<Output>& outputs) const;

    /// Drops the entries that were used longest ago until the rest fit into `maxBytes`.
    void prune(std::uintmax_t maxBytes) const;

private:
    std::filesystem::path folder;
};

}  // namespace bake
