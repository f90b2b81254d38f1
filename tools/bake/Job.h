#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/formats/Bytes.h"

namespace bake {

/// Where the baker reads from.
struct Sources {
    std::filesystem::path content;  ///< The folder content/.
    std::filesystem::path fonts;    ///< The folder of the two TrueType faces.
};

/// One baked file. Its path is below the build folder and begins with "app/" or "embedded/".
struct Output {
    std::string path;
    Bytes bytes;
};

/// A piece of baking that is redone only when its inputs or its code change. Jobs run side by side,
/// give the same bytes every time, and report a broken source by throwing a ContentError.
struct Job {
    std::string name;  ///< Unique; begins with the folder of its code, as in "art/menu".
    std::vector<std::filesystem::path> inputs;
    std::function<std::vector<Output>()> run;
};

Bytes readSource(const std::filesystem::path& file);

/// The files below a folder, in name order; with an extension (".svg"), only those that have it.
std::vector<std::filesystem::path> sourcesIn(const std::filesystem::path& folder,
                                             const std::string& extension = "");

}  // namespace bake
