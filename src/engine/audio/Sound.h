#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/formats/Bytes.h"

/// A recording that the Mixer can play any number of times at once. It never changes. A short one
/// is held as 16-bit samples; a long one stays compressed and is decoded as it plays.
class Sound {
public:
    /// May be called on any thread. Throws a ContentError unless the bytes are a 44.1 kHz MP3.
    static std::shared_ptr<Sound> decode(ByteView mp3, const std::string& fileName);

    /// From samples of one channel, or of two in turn.
    Sound(std::vector<std::int16_t> samples, int channels);

    int frames() const { return frameCount; }

    /// In milliseconds.
    double length() const;

    /// Copies stereo frames from `startFrame` on, and returns how many there were.
    int extract(std::span<float> stereo, int startFrame) const;

private:
    friend class SoundReader;

    std::vector<std::int16_t> samples;
    Bytes compressed;
    int channels;
    int frameCount;
};
