/*
 * Follows the louder side of each frame with an envelope that is kept between calls, and scales
 * both sides alike so that their balance stays.
 */
#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioFormat.h"

namespace {
constexpr float KNEE = 0.75f;
constexpr float CEILING = 0.98f;
constexpr float RELEASE_PER_FRAME = 1 - 1 / (0.25f * SAMPLE_RATE);
}  // namespace

void Limiter::apply(std::span<float> stereo) {
    for (std::size_t i = 0; i + 1 < stereo.size(); i += STEREO) {
        const float peak = std::max(std::abs(stereo[i]), std::abs(stereo[i + 1]));
        envelope = std::max({peak, envelope * RELEASE_PER_FRAME, KNEE});
        if (envelope == KNEE) continue;
        constexpr float ROOM = CEILING - KNEE;
        // The curve leaves the knee smoothly and levels off towards the ceiling: a peak of 1 comes
        // out at about 0.93.
        const float gain = (KNEE + ROOM * std::tanh((envelope - KNEE) / ROOM)) / envelope;
        stereo[i] *= gain;
        stereo[i + 1] *= gain;
    }
}
