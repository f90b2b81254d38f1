#pragma once

#include <span>
#include <string_view>

#include "engine/formats/Bytes.h"

/// A file of the baked folder embedded/, built into the executable.
struct EmbeddedFile {
    std::string_view name;
    ByteView bytes;
};

/// Defined in a source that the baker writes.
std::span<const EmbeddedFile> embeddedFiles();

/// The bytes of a built-in file such as "start.png". Throws a ContentError if there is none.
ByteView embeddedFile(std::string_view name);
