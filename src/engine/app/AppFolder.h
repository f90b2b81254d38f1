#pragma once

#include <string>
#include <vector>

#include "engine/formats/Bytes.h"

/// The read-only application folder. Paths are relative to it and cannot leave it; a file that
/// cannot be read is a ContentError.
namespace AppFolder {

void setRoot(std::string folder);

Bytes read(const std::string& path);
std::string readText(const std::string& path);
bool exists(const std::string& path);

/// The files in and below a folder, in name order; for any other path, just that path.
std::vector<std::string> filesAt(const std::string& path);

}  // namespace AppFolder
