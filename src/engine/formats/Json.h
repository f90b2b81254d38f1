#pragma once

#include <string>
#include <string_view>

#include "engine/formats/Value.h"

/// JSON text to and from values.
namespace Json {

/// Throws a ContentError that names `fileName` if the text is malformed or nested too deeply.
Value parse(std::string_view text, const std::string& fileName);

/// One line. A number that is not finite is written as null.
std::string write(const Value& value);

}  // namespace Json
