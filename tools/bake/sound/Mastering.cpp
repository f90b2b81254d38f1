/*
 * Finishes a mix: removes rumble, cuts it to length, sets its loudness and limits its peaks.
 * Loudness is averaged over the channels, and both the scaling and the limiter's gain are shared
 * by them, so the balance between left and right stays as mixed. The limiter comes last because
 * scaling can push peaks over the ceiling.
 */
#include "bake/sound/Mastering.h"

#include <algorithm>
#include <cmath>

#include "bake/sound/Filter.h"

namespace bake {

namespace {

constexpr double RUMBLE_BELOW = 28;        // Hz, removed
constexpr double HARDLY_HEARD_BELOW = 90;  // Hz, left out of the loudness
constexpr double LOUDNESS_WINDOW = 0.2;    // seconds
constexpr double EDGE_FADE = 0.001;        // seconds
constexpr double TAIL_FADE = 0.03;         // seconds

/// Leaves room for the overshoot of MP3 coding.
constexpr float CEILING = 0.75f;
// The most that the gain may change from one frame to the next, as a factor: about e-fold in 2 ms
// for the attack and in 30 ms for the release.
constexpr float LIMITER_ATTACK = 1 + 1 / (0.002f * SAMPLE_RATE);
constexpr float LIMITER_RELEASE = 1 + 1 / (0.03f * SAMPLE_RATE);

Wave highPassed(Wave wave, double frequency) {
    Filter filter;
    for (float& sample : wave) sample = filter.step(sample, frequency).high;
    return wave;
}

/// What rings on past the end of a loop is heard at its start.
void cutToLength(Wave& wave, std::size_t frames, bool loop) {
    // With 1000 frames, sample 2300 is added to sample 300. The caller must rule out 0 frames.
    for (std::size_t i = frames; loop && i < wave.size(); ++i) wave[i % frames] += wave[i];
    wave.resize(frames);
}

void limit(std::vector<Wave>& channels) {
    Wave gain(channels[0].size(), 1);
    for (const Wave& wave : channels) {
        for (std::size_t i = 0; i < gain.size(); ++i) {
            // Gives 1 for a sample under the ceiling, while a peak of 1.5 gives 0.5. The loudest
            // channel decides.
            gain[i] = std::min(gain[i], CEILING / std::max(CEILING, std::abs(wave[i])));
        }
    }
    // Forwards, the gain recovers slowly after a peak; backwards, it starts to sink before one.
    // Both passes only lower it, so the ceiling still holds.
    for (std::size_t i = 1; i < gain.size(); ++i) {
        gain[i] = std::min(gain[i], gain[i - 1] * LIMITER_RELEASE);
    }
    for (std::size_t i = gain.size() - 1; i > 0; --i) {
        gain[i - 1] = std::min(gain[i - 1], gain[i] * LIMITER_ATTACK);
    }
    for (Wave& wave : channels) {
        for (std::size_t i = 0; i < gain.size(); ++i) wave[i] *= gain[i];
    }
}

}  // namespace

bool master(std::vector<Wave>& channels, const Recipe& recipe) {
    const std::size_t frames = framesIn(recipe.seconds);
    if (frames == 0) return false;
    double loudness = 0;
    for (Wave& wave : channels) {
        wave = highPassed(std::move(wave), RUMBLE_BELOW);
        cutToLength(wave, frames, recipe.loop);
        loudness +=
            loudest(highPassed(wave, HARDLY_HEARD_BELOW), LOUDNESS_WINDOW) / channels.size();
    }
    // Turns away zero, NaN and infinity, since the loudness is a divisor below.
    if (!std::isnormal(loudness)) return false;

    for (Wave& wave : channels) {
        scale(wave, fromDecibels(recipe.loudness) / loudness);
        fadeEnds(wave, EDGE_FADE, recipe.loop ? EDGE_FADE : TAIL_FADE);
    }
    limit(channels);
    return true;
}

}  // namespace bake
