/*
 * Finds a built-in file by exact name with a linear search through the baked table.
 */
#include "engine/app/Embedded.h"

#include "engine/formats/ContentError.h"

ByteView embeddedFile(std::string_view name) {
    for (const EmbeddedFile& file : embeddedFiles()) {
        if (file.name == name) return file.bytes;
    }
    throw ContentError(std::string(name), "is not built into the program");
}
