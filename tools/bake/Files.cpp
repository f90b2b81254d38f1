/*
 * Hashes bytes into short hex names, and writes files by way of a temporary that is renamed over
 * the target.
 */
#include "bake/Files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "bake/Job.h"
#include "engine/formats/ContentError.h"

namespace bake {

namespace fs = std::filesystem;

std::string fingerprint(std::string_view bytes) {
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016zx", std::hash<std::string_view>{}(bytes));
    return digits;
}

void updateFile(const fs::path& file, ByteView bytes) {
    std::error_code error;
    // A missing file yields the largest possible size, so readSource is not reached.
    if (fs::file_size(file, error) == bytes.size() && asText(readSource(file)) == asText(bytes)) {
        return;
    }
    fs::create_directories(file.parent_path());
    // The thread id keeps two threads that write the same file off each other's temporary; staying
    // in the same folder lets rename replace the file in one step.
    const fs::path temporary = file.string() + "." + std::to_string(gettid());
    std::ofstream out(temporary, std::ios::binary);
    out << asText(bytes);
    out.close();
    if (!out) {
        fs::remove(temporary, error);
        throw ContentError(file.string(), "cannot be written");
    }
    fs::rename(temporary, file);
}

}  // namespace bake
