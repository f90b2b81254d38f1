#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/audio/SoundReader.h"

class GeneratedSound;

/// What the Mixer does for one channel: reads its sound and adds it to the output. Its level glides
/// to each new volume, and to silence when it is stopped, so that neither clicks.
class Voice {
public:
    enum class State { PLAYING, STOPPING, STOPPED, COMPLETED };

    Voice(std::shared_ptr<const Sound> sound, double startTime, int repeats, double volume);
    Voice(std::shared_ptr<GeneratedSound> generated, double volume);

    State state() const { return currentState; }
    const std::shared_ptr<GeneratedSound>& generated() const { return stream; }
    double position() const;
    double volume() const { return targetLevel; }
    void setVolume(double volume);
    void stop();

    /// `scratch` is at least as large as `output`.
    void mixInto(std::span<float> output, std::span<float> scratch);
    void skip(int frames);

private:
    /// Moves on, reading into `stereo` unless that is null, and returns the frames there were.
    int advance(float* stereo, int frames);

    std::shared_ptr<const Sound> sound;
    std::optional<SoundReader> reader;
    std::shared_ptr<GeneratedSound> stream;
    State currentState = State::PLAYING;
    int frame = 0;
    int repeatsLeft = 0;
    double targetLevel = 0;
    float level = 0;
    bool started = false;
};
