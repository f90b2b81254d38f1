#include "bake/Job.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/formats/ContentError.h"

namespace bake {

namespace fs = std::filesystem;

Bytes readSource(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string(), "cannot be read");
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::vector<fs::path> sourcesIn(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() &&
            (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace bake
