#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/SoundChannel.h"
#include "signals/Trackable.h"

class GeneratedSound;
class Sound;

/// Plays a sound round and round at a speed that can change as it plays: the car's engine.
class SoundPitch : public Trackable {
public:
    static constexpr int BLOCK_SIZE = 2048;  // frames

    explicit SoundPitch(std::shared_ptr<Sound> sound, double volume = 1);
    ~SoundPitch() override { stop(); }

    /// Goes on from where it was stopped. The stream wraps whatever `loop` says.
    void play(double rate = 1, bool loop = false);
    void stop() { pitchChannel.stop(); }

    /// Source frames for each frame of output; never below 0.
    double rate() const { return speed; }
    void setRate(double rate) { speed = rate > 0 ? rate : 0; }
    double volume() const { return outputVolume; }
    void setVolume(double volume);

private:
    using Frame = std::array<float, STEREO>;

    void writeBlock(std::span<float> block);
    void smoothJoin(std::span<float> block) const;

    std::shared_ptr<Sound> sourceSound;
    std::shared_ptr<GeneratedSound> pitchSound;
    SoundChannel pitchChannel;
    double outputVolume;
    double speed = 1;
    double readPosition = 0;  // source frames
    double wrapPoint;
    std::vector<float> sourceBlock;
    bool wrapped = false;
    Frame lastFrame{};
};
