/*
 * Shares a fixed set of slots between the game's thread, which starts, stops and reports sounds,
 * and the output's, which sums their voices. A mutex guards the voices and the queues of generated
 * sounds, but is let go while callbacks run. Starting fills a slot, rendering moves its voice on,
 * and `update` must then run to report the end and free the slot. Generated sounds get their
 * blocks there too, so without regular updates they run dry.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <optional>

#include "engine/audio/GeneratedSound.h"
#include "engine/audio/Voice.h"

namespace {
constexpr std::size_t SCRATCH_SAMPLES = std::size_t{1024} * STEREO;
}

/// Slots are filled and emptied on the game's thread only, so the output's never frees anything.
struct Mixer::Slot {
    std::optional<Voice> voice;
    SoundChannel channel;
    Callback<SoundChannel> onComplete;

    bool is(Voice::State state) const { return voice && voice->state() == state; }
    // A completed voice stays live until its completion is reported, so its slot is not given away
    // before that.
    bool live() const { return is(Voice::State::PLAYING) || is(Voice::State::COMPLETED); }
};

Mixer& Mixer::instance() {
    // Never destroyed: other singletons stop their channels as the program ends.
    static Mixer* const mixer = new Mixer;
    return *mixer;
}

// The vector never grows, so a reference to a slot stays valid while a callback starts another
// sound.
Mixer::Mixer() : slots(MAX_CHANNELS), scratch(SCRATCH_SAMPLES) {}

Mixer::~Mixer() = default;

template <class... Args>
SoundChannel Mixer::start(Callback<SoundChannel> onComplete, Args&&... voiceArgs) {
    if (!outputAvailable) return {};
    auto slot = std::ranges::find_if(slots, [](const Slot& s) { return !s.voice; });
    // With no empty slot left, one whose voice is fading out or has stopped is taken over, which
    // cuts the fade short.
    if (slot == slots.end()) slot = std::ranges::find(slots, false, &Slot::live);
    if (slot == slots.end()) return {};
    slot->voice.emplace(std::forward<Args>(voiceArgs)...);
    slot->onComplete = std::move(onComplete);
    return slot->channel = SoundChannel(++lastSerial);
}

SoundChannel Mixer::play(std::shared_ptr<const Sound> sound, double startTime, int repeats,
                         double volume, Callback<SoundChannel> onComplete) {
    const std::lock_guard lock(mutex);
    return start(std::move(onComplete), std::move(sound), startTime, repeats, volume);
}

SoundChannel Mixer::play(std::shared_ptr<GeneratedSound> sound, double volume) {
    const std::lock_guard lock(mutex);
    for (Slot& slot : slots) {
        // Two voices of one generated sound would each take a part of its single queue.
        if (slot.voice && slot.voice->generated() == sound) slot.voice.reset();
    }
    sound->queue.clear();
    return start({}, std::move(sound), volume);
}

int Mixer::liveChannels() const {
    const std::lock_guard lock(mutex);
    return std::ranges::count_if(slots, &Slot::live);
}

void Mixer::render(std::span<float> output) {
    const std::lock_guard lock(mutex);
    std::ranges::fill(output, 0.0f);
    for (std::size_t done = 0; done < output.size(); done += SCRATCH_SAMPLES) {
        const auto piece = output.subspan(done, std::min(SCRATCH_SAMPLES, output.size() - done));
        for (Slot& slot : slots) {
            if (slot.voice) slot.voice->mixInto(piece, scratch);
        }
    }
    limiter.apply(output);
}

void Mixer::skip(int frames) {
    const std::lock_guard lock(mutex);
    for (Slot& slot : slots) {
        if (slot.voice) slot.voice->skip(frames);
    }
}

void Mixer::update() {
    for (Slot& slot : slots) {
        if (slot.voice) reportIfEnded(slot);
        if (slot.voice && slot.voice->generated()) feed(slot);
    }
}

void Mixer::reportIfEnded(Slot& slot) {
    std::unique_lock lock(mutex);
    const bool completed = slot.is(Voice::State::COMPLETED);
    if (!completed && !slot.is(Voice::State::STOPPED)) return;
    slot.voice.reset();
    // The callback may play or stop sounds, which locks the mutex again, and may even refill this
    // slot. So it is moved out first and called unlocked.
    const auto onComplete = std::exchange(slot.onComplete, nullptr);
    lock.unlock();
    if (completed) onComplete(slot.channel);
}

void Mixer::feed(Slot& slot) {
    const auto sound = slot.voice->generated();
    const SoundChannel channel = slot.channel;
    std::unique_lock lock(mutex);
    // The handler may stop this channel or cause its slot to be reused, so both are checked again
    // after each block. With blocks of 4096 samples an empty queue gets two, as 4096 is still
    // below the 7056 to keep ready.
    while (slot.channel == channel && slot.live() && sound->wantsBlock()) {
        lock.unlock();
        sound->makeBlock();
        lock.lock();
        sound->queueBlock();
    }
}

std::pair<std::unique_lock<std::mutex>, Voice*> Mixer::find(SoundChannel channel) {
    std::unique_lock lock(mutex);
    const auto slot = std::ranges::find(slots, channel, &Slot::channel);
    return {std::move(lock), slot != slots.end() && slot->live() ? &*slot->voice : nullptr};
}
