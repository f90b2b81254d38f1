#pragma once

#include <filesystem>
#include <string>

#include "engine/formats/Bytes.h"

namespace bake {

/// Sixteen hex digits that stand for the bytes.
std::string fingerprint(std::string_view bytes);

/// Replaces a file in one step, making its folder; one that holds these bytes already is left
/// alone.
void updateFile(const std::filesystem::path& file, ByteView bytes);

}  // namespace bake
