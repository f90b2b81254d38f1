#pragma once

#include "bake/sound/Recipe.h"
#include "bake/sound/Wave.h"

namespace bake {

/// Brings a mix to the recipe's length and loudness, with no peak near full scale and both ends
/// at rest. Returns false if there is nothing to hear.
bool master(std::vector<Wave>& channels, const Recipe& recipe);

}  // namespace bake
