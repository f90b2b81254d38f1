#include "engine/audio/GeneratedSound.h"

#include <algorithm>

#include "engine/audio/AudioFormat.h"

namespace {
/// 80 ms are kept ready: enough for a few slow frames, and little enough to follow the game.
constexpr std::size_t SAMPLES_AHEAD = STEREO * SAMPLE_RATE * 80 / 1000;
}  // namespace

GeneratedSound::GeneratedSound(int blockFrames, Callback<std::span<float>> blockHandler)
    : handler(std::move(blockHandler)), block(std::size_t(blockFrames) * STEREO) {
    queue.reserve(SAMPLES_AHEAD + block.size());
}

bool GeneratedSound::wantsBlock() const {
    return handler && queue.size() < SAMPLES_AHEAD;
}

int GeneratedSound::take(float* stereo, int frames) {
    const int samples = std::min<int>(frames * STEREO, queue.size());
    if (stereo) std::copy_n(queue.begin(), samples, stereo);
    queue.erase(queue.begin(), queue.begin() + samples);
    return samples / STEREO;
}
