#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/Sound.h"

/// A mono sound of `shape(frame)`, with full scale at 1.
template <class Shape>
std::shared_ptr<Sound> soundOf(int frames, Shape shape) {
    std::vector<std::int16_t> samples;
    for (int i = 0; i < frames; ++i) samples.push_back(std::lround(shape(i) * 32768));
    return std::make_shared<Sound>(std::move(samples), 1);
}

inline std::shared_ptr<Sound> steadySound(int frames, double level = 0.5) {
    return soundOf(frames, [level](int) { return level; });
}

/// The left side of the mixer's next frames, with an update before every 512 and after the last.
inline std::vector<float> listen(int frames) {
    std::vector<float> left;
    while (Mixer::instance().update(), std::ssize(left) < frames) {
        std::vector<float> stereo(std::size_t(std::min<int>(512, frames - left.size())) * STEREO);
        Mixer::instance().render(stereo);
        for (std::size_t i = 0; i < stereo.size(); i += STEREO) left.push_back(stereo[i]);
    }
    return left;
}

inline float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

inline double decibelsOf(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return 10 * std::log10(energy / samples.size());
}

/// The largest step from one sample to the next: a click shows as a large one.
inline float largestStep(std::span<const float> samples) {
    float step = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    }
    return step;
}
