#pragma once

#include "bake/sound/Arguments.h"

namespace bake {

/// Runs the synthesised source of that name; throws std::invalid_argument if there is none.
Wave generate(const std::string& name, Arguments& arguments);

}  // namespace bake
