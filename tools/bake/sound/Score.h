#pragma once

#include <array>
#include <string>

#include "bake/sound/Wave.h"
#include "engine/audio/AudioFormat.h"

namespace bake {

/// Plays one tune of a text in ABC notation on the General MIDI sound font: left and right.
/// Throws std::invalid_argument for any mistake in it, a bar of the wrong length included.
std::array<Wave, STEREO> performScore(const std::string& abc, const std::string& tuneNumber);

}  // namespace bake
