/*
 * Reads whole source files and lists those below a folder, with failed reads turned into a
 * ContentError that names the file.
 */
#include "bake/Job.h"

#include <algorithm>
#include <fstream>

#include "engine/formats/ContentError.h"

namespace bake {

namespace fs = std::filesystem;

Bytes readSource(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::error_code error;
    const auto size = fs::file_size(file, error);
    Bytes bytes(error ? 0 : size);
    // An empty file passes, as reading zero bytes succeeds.
    if (error || !in.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
        throw ContentError(file.string(), "cannot be read");
    }
    return bytes;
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
    // Directory iteration has no fixed order; sorting keeps the list the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace bake
