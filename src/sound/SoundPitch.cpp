#include "sound/SoundPitch.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/GeneratedSound.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Sound.h"

namespace {

/// Less than the 44.1 frames of a millisecond, so the block that crosses the wrap point still
/// finds sound to read.
constexpr double WRAP_FRAMES_PER_MILLISECOND = 40;

constexpr int JOIN_FRAMES = 128;

/// Up to this rate, a block needs no larger buffer than the first.
constexpr int USUAL_MAX_RATE = 2;

}  // namespace

SoundPitch::SoundPitch(std::shared_ptr<Sound> sound, double volume)
    : sourceSound(std::move(sound)),
      pitchSound(std::make_shared<GeneratedSound>(
          BLOCK_SIZE, Callback<std::span<float>>(this, &SoundPitch::writeBlock))),
      outputVolume(volume),
      wrapPoint(sourceSound->length() * WRAP_FRAMES_PER_MILLISECOND) {
    sourceBlock.reserve(std::size_t{BLOCK_SIZE} * USUAL_MAX_RATE * STEREO);
}

void SoundPitch::play(double rate, bool) {
    setRate(rate);
    pitchChannel = Mixer::instance().play(pitchSound, outputVolume);
}

void SoundPitch::setVolume(double volume) {
    outputVolume = volume;
    pitchChannel.setVolume(volume);
}

void SoundPitch::writeBlock(std::span<float> block) {
    const double span = BLOCK_SIZE * speed;
    const int start = readPosition;
    const int wanted = std::ceil(span) + 2;
    sourceBlock.resize(std::size_t(wanted) * STEREO);
    const int got = sourceSound->extract(sourceBlock, start);
    int count = BLOCK_SIZE;
    if (got < wanted) count = speed > 0 ? std::min<double>(got / speed, BLOCK_SIZE) : 0;

    std::ranges::fill(block, 0.0f);
    for (int i = 0; i < count; ++i) {
        const double position = readPosition - start + i * speed;
        const int frame = position;
        const float fraction = position - frame;
        const float* pair = &sourceBlock[frame + 1 < got ? frame * STEREO : 0];
        for (int side = 0; side < STEREO; ++side) {
            block[i * STEREO + side] = pair[side] + fraction * (pair[STEREO + side] - pair[side]);
        }
    }
    if (wrapped) smoothJoin(block);
    std::ranges::copy(block.last(STEREO), lastFrame.begin());

    readPosition += span;
    wrapped = readPosition > wrapPoint;
    if (wrapped) readPosition = 0;
}

/// The wrap leaves the source wherever a block happens to end, so no recording could hide the jump.
void SoundPitch::smoothJoin(std::span<float> block) const {
    for (int side = 0; side < STEREO; ++side) {
        const float jump = lastFrame[side] - block[side];
        for (int i = 0; i < JOIN_FRAMES; ++i) {
            block[i * STEREO + side] += jump * (JOIN_FRAMES - 1 - i) / JOIN_FRAMES;
        }
    }
}
