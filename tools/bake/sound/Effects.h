#pragma once

#include "bake/sound/Arguments.h"

namespace bake {

/// Runs a wave through the effect of that name; throws std::invalid_argument if there is none.
void applyEffect(const std::string& name, Wave& wave, Arguments& arguments);

}  // namespace bake
