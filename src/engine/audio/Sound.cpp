/*
 * Turns MP3 bytes into a Sound, choosing by length between decoded samples and a copy of the
 * compressed bytes. A `compressed` that is not empty is what makes a SoundReader decode as it
 * goes.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/AudioFormat.h"
#include "engine/audio/Mp3Reader.h"
#include "engine/audio/SoundReader.h"
#include "engine/formats/ContentError.h"

namespace {
constexpr int MAX_DECODED_FRAMES = 8 * SAMPLE_RATE;  // longer sounds stay compressed
}

std::shared_ptr<Sound> Sound::decode(ByteView mp3, const std::string& fileName) {
    Mp3Reader reader(mp3);
    const int channels = reader.channels();
    const int frames = channels > 0 ? reader.countFrames() : 0;

    std::vector<std::int16_t> samples;
    if (frames > 0 && frames <= MAX_DECODED_FRAMES) {
        samples.resize(std::size_t(frames) * channels);
        // The second resize trims the samples to what was really decoded, should that be less than
        // was counted.
        samples.resize(std::size_t(reader.read(samples)) * channels);
    }
    const bool streamed = frames > MAX_DECODED_FRAMES;
    // This also stops a channel count of 0, by which the constructor would divide.
    if (!streamed && samples.empty()) throw ContentError(fileName, "is not a 44.1 kHz MP3");

    auto sound = std::make_shared<Sound>(std::move(samples), channels);
    if (streamed) {
        sound->compressed.assign(mp3.begin(), mp3.end());
        // The constructor has counted 0 frames, as a streamed sound has no samples.
        sound->frameCount = frames;
    }
    return sound;
}

Sound::Sound(std::vector<std::int16_t> source, int channelCount)
    : samples(std::move(source)),
      channels(channelCount),
      frameCount(samples.size() / channelCount) {}

double Sound::length() const {
    return frameCount * 1000.0 / SAMPLE_RATE;
}

int Sound::extract(std::span<float> stereo, int startFrame) const {
    return SoundReader(*this).read(stereo, startFrame);
}
