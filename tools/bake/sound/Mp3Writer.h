#pragma once

#include "bake/sound/Wave.h"
#include "engine/formats/Bytes.h"

namespace bake {

/// One or two channels as an MP3 whose header lets a decoder give back exactly as many frames.
Bytes encodeMp3(const std::vector<Wave>& channels, int sampleRate);

}  // namespace bake
