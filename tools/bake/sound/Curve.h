#pragma once

#include <string_view>

#include "bake/sound/Dice.h"
#include "bake/sound/Wave.h"

// The values of a recipe. Each function throws std::invalid_argument for a text that is not one.
namespace bake {

/// A decimal, or a product such as "220*1.5".
double parseProduct(std::string_view text);

/// A number that makes sense as a time within a sound.
double parseSeconds(std::string_view text);

/// The value at each frame of a curve such as "100,.5:400~6/.02".
Wave sampleCurve(std::string_view text, std::size_t frames, Dice& dice);

}  // namespace bake
