/*
 * Turns paths relative to one root folder into file contents, existence checks and file lists.
 * Each of these goes through resolve, which refuses a path that would leave the root, so setRoot
 * has to come first.
 */
#include "engine/app/AppFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/formats/ContentError.h"

namespace AppFolder {

namespace {

namespace fs = std::filesystem;

// Never destroyed: a load may still be reading on its own threads while the program ends.
fs::path& root() {
    static auto* const folder = new fs::path;
    return *folder;
}

// Parts of a path come from level files and saves, so it is checked.
fs::path resolve(const std::string& path) {
    // Normalising comes before the check: "a/../b" becomes "b" and passes, while "a/../../b"
    // becomes "../b" and is refused. An empty path is refused too.
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        throw ContentError(path, "is not in the application folder");
    }
    return root() / relative;
}

}  // namespace

void setRoot(std::string folder) {
    root() = std::move(folder);
}

Bytes read(const std::string& path) {
    const fs::path file = resolve(path);
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) throw ContentError(path, error.message());

    Bytes bytes(size);
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        throw ContentError(path, "cannot be read");
    }
    return bytes;
}

std::string readText(const std::string& path) {
    return std::string(asText(read(path)));
}

bool exists(const std::string& path) {
    std::error_code error;
    return fs::exists(resolve(path), error);
}

std::vector<std::string> filesAt(const std::string& path) {
    const fs::path folder = resolve(path);
    std::error_code error;
    // A missing file also comes back as its own path, so the error arises when it is read.
    if (!fs::is_directory(folder, error)) return {path};

    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        // Made relative to the root again, so that each entry can be passed to read.
        if (entry.is_regular_file(error)) files.push_back(entry.path().lexically_relative(root()));
    }
    // The file system lists entries in no fixed order.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace AppFolder
