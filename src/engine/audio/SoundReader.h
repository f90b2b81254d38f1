#pragma once

#include <memory>
#include <span>

class Mp3Reader;
class Sound;

/// Reads stereo frames of a Sound, which must outlive it. Reading on from the last read is
/// cheapest.
class SoundReader {
public:
    explicit SoundReader(const Sound& sound);
    ~SoundReader();

    /// Returns the frames read, fewer than fit only at the end of the sound.
    int read(std::span<float> stereo, int startFrame);

private:
    const Sound& sound;
    std::unique_ptr<Mp3Reader> decoder;
    int decoderFrame = 0;
};
