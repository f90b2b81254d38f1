#pragma once

#include <string>

#include "engine/formats/Bytes.h"
#include "engine/formats/Value.h"

/// AMF 3, the binary format of levels and of the baked records.
namespace Amf3 {

/// Reads the first value of the bytes. Undefined reads as null, a class's name is dropped, and an
/// array with named members reads as an object whose dense part has the keys "0", "1", ...
/// Throws a ContentError that names `fileName` if the data is malformed, refers to itself, or
/// would grow out of all proportion through its references.
Value read(ByteView bytes, const std::string& fileName);

/// Arrays are written dense and objects dynamic. The format has no room for an empty key, so such
/// a member is left out; a number that is not finite is written as not-a-number.
Bytes write(const Value& value);

}  // namespace Amf3
