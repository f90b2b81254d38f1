/*
 * Plain arithmetic on sample buffers: mixing, gain, fades, resampling and loudness, with lengths
 * in seconds turned into samples by rounding to the nearest frame.
 */
#include "bake/sound/Wave.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioFormat.h"

namespace bake {

std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

void addTo(Wave& sum, const Wave& part, std::size_t start, double gain) {
    sum.resize(std::max(sum.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) sum[start + i] += part[i] * gain;
}

void scale(Wave& wave, double gain) {
    for (float& sample : wave) sample *= gain;
}

void fadeEnds(Wave& wave, double inSeconds, double outSeconds) {
    // The curve has no slope at either end, so the fade sets in without a kink: the first sample
    // becomes 0 and the one halfway is halved. A fade longer than the wave is cut to its length.
    const auto fade = [size = wave.size()](auto sample, double seconds) {
        const std::size_t frames = std::min(size, framesIn(seconds));
        for (std::size_t i = 0; i < frames; ++i) {
            const double t = double(i) / frames;
            *sample++ *= t * t * (3 - 2 * t);
        }
    };
    fade(wave.begin(), inSeconds);
    fade(wave.rbegin(), outSeconds);
}

Wave spedUp(const Wave& wave, double factor) {
    Wave result;
    // Interpolation needs a right neighbour: five samples at factor 2 give those at 0 and 2. The
    // factor must be above 0 for the loop to end.
    for (double at = 0; at + 1 < wave.size(); at += factor) {
        const std::size_t i = at;
        result.push_back(std::lerp(wave[i], wave[i + 1], at - i));
    }
    return result;
}

double loudest(const Wave& wave, double seconds) {
    const std::size_t window = framesIn(seconds);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        energy += wave[i] * wave[i];
        if (i >= window) energy -= wave[i - window] * wave[i - window];
        most = std::max(most, energy);
    }
    // Divides by the whole window, so a shorter wave counts as if silence filled the rest.
    return std::sqrt(most / window);
}

double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

}  // namespace bake
