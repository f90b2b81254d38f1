/*
 * Changes a wave in place by one named effect of a recipe. applyEffect finds the function in a
 * table, and the function then reads its own settings from the arguments one after another, so the
 * order of the reads is the order in which a recipe must write them. Some effects keep the length,
 * some add room for a tail, and others build a new wave out of copies of the old one. The comb in
 * feedBack is the common core of pipe, echo and reverb.
 */
#include "bake/sound/Effects.h"

#include <algorithm>
#include <cmath>

#include "bake/sound/Filter.h"

namespace bake {

namespace {

constexpr double LEVEL_WINDOW = 0.05;  // seconds

// The template argument picks which output of the filter is kept. One Filter serves the whole wave
// because its state carries over from sample to sample.
template <double Filter::Bands::*band>
void filter(Wave& wave, Arguments& args) {
    const Wave frequency = args.curve(wave.size());
    const double q = args.more() ? args.positive() : Filter::FLAT_Q;
    Filter state;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        wave[i] = state.step(wave[i], frequency[i], q).*band;
    }
}

void peak(Wave& wave, Arguments& args) {
    const double gain = fromDecibels(args.number());
    Wave band = wave;
    filter<&Filter::Bands::band>(band, args);
    // At its centre the band equals the input, so adding gain - 1 of it gives gain in total; 0 dB
    // adds nothing.
    addTo(wave, band, 0, gain - 1);
}

void formants(Wave& wave, Arguments& args) {
    const double q = args.positive();
    Wave sum(wave.size());
    // With alternating signs, neighbours do not cancel in the valley between them.
    for (double sign = 1; args.more(); sign = -sign) {
        const Wave frequency = args.curve(wave.size());
        Filter state;
        for (std::size_t i = 0; i < wave.size(); ++i) {
            // Each band filters the untouched input, not the sum so far, so the bands lie side by
            // side rather than in a chain.
            sum[i] += sign * state.step(wave[i], frequency[i], q).band;
        }
    }
    wave = sum;
}

// Works in place, so the delayed sample already holds earlier repeats: undamped, a click of 1 with
// feedback 0.6 returns as 0.6, then 0.36. Damping blends in the previous returning value, which
// dulls each repeat further; 0 turns that off. A wave no longer than the delay is left as it is.
void feedBack(Wave& wave, std::size_t delay, double feedback, double damping) {
    double returning = 0;
    for (std::size_t i = delay; i < wave.size(); ++i) {
        returning = std::lerp<double>(wave[i - delay], returning, damping);
        wave[i] += feedback * returning;
    }
}

void pipe(Wave& wave, Arguments& args) {
    // The delay is one period of the wanted pitch, so the repeats reinforce that pitch.
    const std::size_t delay = framesIn(1 / args.positive());
    feedBack(wave, delay, args.number(), 0.4);
}

void echo(Wave& wave, Arguments& args) {
    constexpr int REPEATS = 8;
    const std::size_t delay = args.frames();
    // The eighth repeat starts 8 delays in and just fits; later ones are cut off.
    wave.resize(wave.size() + REPEATS * delay);
    feedBack(wave, delay, args.number(), 0.6);
}

/// Parallel combs make the tail, and all-pass filters smear it.
void reverb(Wave& wave, Arguments& args) {
    const std::size_t tail = args.frames();
    const double amount = args.number();
    wave.resize(wave.size() + tail);
    Wave wet;
    // The delays are primes, so the repeats of different combs seldom fall on the same frame.
    for (const std::size_t delay : {1031, 1153, 1289, 1409, 1543, 1693, 1847, 2011}) {
        // A longer delay loses more on each trip, so all combs fall by 60 dB over the tail. With a
        // tail of 20620 frames, the 1031 comb loses 3 dB a trip and makes 20 trips.
        const double feedback = fromDecibels(-60.0 * delay / tail);
        Wave comb = wave;
        feedBack(comb, delay, feedback, 0.3);
        // Repeats with this feedback add up to 1 / (1 - feedback²) in energy, which is divided out
        // here, along with the number of combs.
        addTo(wet, comb, delay, std::sqrt((1 - feedback * feedback) / 8));
    }
    for (const std::size_t delay : {557, 433, 317, 211}) {
        feedBack(wet, delay, 0.6, 0);
        // The all-pass needs the fed-back signal twice, once scaled and once delayed, so it is
        // copied before scaling.
        const Wave inner = wet;
        scale(wet, -0.6);
        addTo(wet, inner, delay);
    }
    addTo(wave, wet, 0, amount);
}

void gain(Wave& wave, Arguments& args) {
    const Wave curve = args.curve(wave.size());
    for (std::size_t i = 0; i < wave.size(); ++i) wave[i] *= curve[i];
}

void fade(Wave& wave, Arguments& args) {
    // Read in a statement of its own, because C++ does not fix the order in which the arguments of
    // a call are evaluated.
    const double in = args.seconds();
    fadeEnds(wave, in, args.seconds());
}

void decay(Wave& wave, Arguments&) {
    // The wave falls by 50 dB over its length, whatever that is: 100 frames lose 0.5 dB each.
    const double factor = fromDecibels(-50.0 / wave.size());
    double level = 1;
    for (float& sample : wave) sample *= level *= factor;
}

void setLevel(Wave& wave, double target) {
    const double present = loudest(wave, LEVEL_WINDOW);
    // Written this way round, the test also catches NaN, and it prevents a division by zero.
    if (!(present > 0)) throw std::invalid_argument("the layer is silent");
    scale(wave, target / present);
}

void level(Wave& wave, Arguments& args) {
    setLevel(wave, fromDecibels(args.number()));
}

void drive(Wave& wave, Arguments& args) {
    setLevel(wave, args.positive());
    // The level set before decides how far the samples reach into the bend of tanh, which keeps
    // them within -1 and 1.
    for (float& sample : wave) sample = std::tanh(sample);
}

void speed(Wave& wave, Arguments& args) {
    wave = spedUp(wave, args.positive());
}

void at(Wave& wave, Arguments& args) {
    Wave copies;
    do {
        addTo(copies, wave, args.frames());
    } while (args.more());
    wave = copies;
}

void notes(Wave& wave, Arguments& args) {
    const std::size_t step = args.frames();
    Wave copies;
    std::size_t start = 0;
    for (const double semitones : args.numbers()) {
        // Twelve semitones double the speed and -12 halve it. Copies start at a fixed step and may
        // overlap.
        addTo(copies, spedUp(wave, std::exp2(semitones / 12)), start);
        start += step;
    }
    wave = copies;
}

/// Debris: copies that come ever more rarely and softly, each at a pitch of its own.
void scatter(Wave& wave, Arguments& args) {
    const double count = args.positive();
    const double span = args.seconds();
    const double semitones = args.number();
    Wave copies;
    for (int i = 0; i < count; ++i) {
        // The first copy comes at once. The others stray up to half a slot: with a count of 10,
        // number 5 lies between 0.45 and 0.55.
        const double progress = i == 0 ? 0 : (i + args.dice.swing() / 2) / count;
        const Wave copy = spedUp(wave, std::exp2(args.dice.swing() * semitones / 12));
        const double strength = (1 - 0.8 * progress) * (1 - 0.4 * args.dice.unit());
        // The power widens the gaps towards the end: progress 0.5 lands at about 0.38 of the span.
        addTo(copies, copy, framesIn(span * std::pow(progress, 1.4)), strength);
    }
    wave = copies;
}

const std::map<std::string, void (*)(Wave&, Arguments&)> EFFECTS = {
    {"lowpass", filter<&Filter::Bands::low>},
    {"bandpass", filter<&Filter::Bands::band>},
    {"highpass", filter<&Filter::Bands::high>},
    {"peak", peak},
    {"formants", formants},
    {"pipe", pipe},
    {"echo", echo},
    {"reverb", reverb},
    {"gain", gain},
    {"fade", fade},
    {"decay", decay},
    {"level", level},
    {"drive", drive},
    {"speed", speed},
    {"at", at},
    {"notes", notes},
    {"scatter", scatter},
};

}  // namespace

void applyEffect(const std::string& name, Wave& wave, Arguments& arguments) {
    const auto effect = EFFECTS.find(name);
    if (effect == EFFECTS.end()) throw std::invalid_argument("unknown effect " + name);
    effect->second(wave, arguments);
}

}  // namespace bake
