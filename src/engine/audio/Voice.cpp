/*
 * Moves one playing through its sound and mixes it in at a level that glides towards the target.
 * `mixInto` and `skip` both go through `advance`, which counts frames and repeats and decides when
 * a recording has completed. A stop while the voice plays fades it over the following mixes, and
 * `skip` then marks it as stopped. A generated sound never completes by itself.
 */
#include "engine/audio/Voice.h"

#include <algorithm>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/GeneratedSound.h"
#include "engine/audio/Sound.h"

namespace {
/// From silence to full level in 6 ms.
constexpr float GLIDE_PER_FRAME = 1.0f / 256;
}  // namespace

// An empty sound gets no repeats, so `advance` completes it at once instead of looping through
// them.
Voice::Voice(std::shared_ptr<const Sound> source, double startTime, int repeats, double volume)
    : sound(std::move(source)), reader(*sound), repeatsLeft(sound->frames() > 0 ? repeats : 0) {
    if (startTime > 0) {
        // Rounds to the nearest frame. A start beyond the end is capped while still a double,
        // before it becomes an int.
        frame = std::min<double>(startTime * SAMPLE_RATE / 1000 + 0.5, sound->frames());
    }
    setVolume(volume);
}

Voice::Voice(std::shared_ptr<GeneratedSound> generated, double volume)
    : stream(std::move(generated)) {
    setVolume(volume);
}

double Voice::position() const {
    return frame * 1000.0 / SAMPLE_RATE;
}

void Voice::setVolume(double volume) {
    targetLevel = volume > 0 ? volume : 0;
    // Only the very start of a recording can be entered at full level without a click.
    if (!started && sound && frame == 0) level = targetLevel;
}

void Voice::stop() {
    targetLevel = 0;
    // A voice that has not started needs no fade. One that has completed becomes STOPPED too, so
    // its completion is no longer reported.
    const bool audible = currentState == State::PLAYING && started;
    currentState = audible ? State::STOPPING : State::STOPPED;
}

void Voice::mixInto(std::span<float> output, std::span<float> scratch) {
    const int wanted = output.size() / STEREO;
    const float target = targetLevel;
    // For a silent voice only time passes, without decoding. A finished fade also comes through
    // here.
    if (level == 0 && target == 0) return skip(wanted);

    const int frames = advance(scratch.data(), wanted);
    for (int i = 0; i < frames * STEREO; i += STEREO) {
        level = std::clamp(target, level - GLIDE_PER_FRAME, level + GLIDE_PER_FRAME);
        output[i] += scratch[i] * level;
        output[i + 1] += scratch[i + 1] * level;
    }
    if (frames < wanted) level = 0;  // A stream that ran dry glides in again.
}

void Voice::skip(int frames) {
    level = advance(nullptr, frames) < frames ? 0 : targetLevel;
    if (currentState == State::STOPPING) currentState = State::STOPPED;
}

int Voice::advance(float* stereo, int frames) {
    if (currentState == State::STOPPED || currentState == State::COMPLETED) return 0;
    started = true;
    if (stream) return stream->take(stereo, frames);

    int done = 0;
    // With 100 frames left of 1000, one repeat and 300 wanted, the first pass reads those 100 and
    // the second 200 from the start, so the repeat has no gap.
    while (done < frames) {
        const int count = std::min(frames - done, sound->frames() - frame);
        if (stereo) {
            reader->read({stereo + std::ptrdiff_t(done) * STEREO, std::size_t(count) * STEREO},
                         frame);
        }
        done += count;
        frame += count;
        if (frame < sound->frames()) break;
        if (repeatsLeft <= 0) {
            currentState = currentState == State::PLAYING ? State::COMPLETED : State::STOPPED;
            break;
        }
        --repeatsLeft;
        frame = 0;
    }
    return done;
}
