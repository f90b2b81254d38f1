#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace bake {

/// An empty folder that is removed with everything in it when this object goes.
class TempFolder {
public:
    TempFolder() : folder(std::filesystem::temp_directory_path() / "quendry-XXXXXX") {
        if (!mkdtemp(folder.data())) throw std::runtime_error("Cannot make " + folder);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    const std::string& path() const { return folder; }

private:
    std::string folder;
};

}  // namespace bake
