#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/SoundChannel.h"
#include "signals/Callback.h"

class GeneratedSound;
class Sound;
class Voice;

/// Plays sounds on a fixed set of channels and sums them for the sound output. `render` and `skip`
/// may run on the output's thread; everything else belongs to the game's.
class Mixer {
public:
    static constexpr int MAX_CHANNELS = 48;

    static Mixer& instance();

    /// True unless the backend has found no sound device; without one, nothing gives a channel.
    bool hasOutput() const { return outputAvailable; }
    void setHasOutput(bool available) { outputAvailable = available; }

    /// Plays from `startTime` (milliseconds) and then `repeats` more times from the start, without
    /// a gap. Gives no channel when all are busy.
    SoundChannel play(std::shared_ptr<const Sound> sound, double startTime = 0, int repeats = 0,
                      double volume = 1, Callback<SoundChannel> onComplete = {});

    /// Plays until it is stopped or played again.
    SoundChannel play(std::shared_ptr<GeneratedSound> sound, double volume = 1);

    /// The channels that have neither been stopped nor reported their completion.
    int liveChannels() const;

    /// Writes the next frames of the output, at SAMPLE_RATE.
    void render(std::span<float> interleavedStereo);

    /// Lets the time of so many frames pass unheard.
    void skip(int frames);

    /// Between frames: reports completions and asks generated sounds for more.
    void update();

private:
    friend class SoundChannel;
    struct Slot;

    Mixer();
    ~Mixer();

    template <class... Args>
    SoundChannel start(Callback<SoundChannel> onComplete, Args&&... voiceArgs);
    void reportIfEnded(Slot& slot);
    void feed(Slot& slot);

    /// The voice of a live channel, or null, with the lock under which it may be used.
    std::pair<std::unique_lock<std::mutex>, Voice*> find(SoundChannel channel);

    mutable std::mutex mutex;
    std::vector<Slot> slots;
    std::vector<float> scratch;
    Limiter limiter;
    std::uint64_t lastSerial = 0;
    bool outputAvailable = true;
};
