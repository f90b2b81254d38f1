/*
 * Gives a Sound as stereo floats, straight from its samples or, when it is compressed, through a
 * decoder of its own. `decoderFrame` tells where that decoder stands, so a read that follows the
 * last one needs no seek, while a jump or a repeat does.
 */
#include "engine/audio/SoundReader.h"

#include <algorithm>
#include <array>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/Mp3Reader.h"
#include "engine/audio/Sound.h"

namespace {

constexpr int DECODE_FRAMES = 512;

void toStereo(const std::int16_t* samples, int channels, int frames, float* stereo) {
    constexpr float SCALE = 1.0f / 32768;
    // For mono, both sides come from the same sample. A sample of 16384 becomes 0.5.
    for (int i = 0; i < frames; ++i, samples += channels) {
        *stereo++ = samples[0] * SCALE;
        *stereo++ = samples[channels - 1] * SCALE;
    }
}

}  // namespace

SoundReader::SoundReader(const Sound& source) : sound(source) {
    if (!sound.compressed.empty()) decoder = std::make_unique<Mp3Reader>(sound.compressed);
}

// Defined here because the unique_ptr can only delete an Mp3Reader where that type is complete.
SoundReader::~SoundReader() = default;

int SoundReader::read(std::span<float> stereo, int startFrame) {
    if (startFrame < 0 || startFrame >= sound.frames()) return 0;
    const int frames = std::min<int>(stereo.size() / STEREO, sound.frames() - startFrame);
    const int channels = sound.channels;
    if (!decoder) {
        toStereo(&sound.samples[std::size_t(startFrame) * channels], channels, frames,
                 stereo.data());
        return frames;
    }

    if (startFrame != decoderFrame) decoder->seek(startFrame);
    decoderFrame = startFrame + frames;
    // Decoding in pieces lets a small buffer on the stack do: 1300 frames are read as 512, 512 and
    // 276.
    for (int done = 0; done < frames; done += DECODE_FRAMES) {
        // What a damaged file fails to give stays silent.
        std::array<std::int16_t, std::size_t{DECODE_FRAMES} * STEREO> piece{};
        const int count = std::min(DECODE_FRAMES, frames - done);
        decoder->read(std::span(piece).first(std::size_t(count) * channels));
        toStereo(piece.data(), channels, count, &stereo[std::size_t(done) * STEREO]);
    }
    return frames;
}
