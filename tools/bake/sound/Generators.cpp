/*
 * Makes the raw waves that effects later shape. generate reads the length first, hands a silent
 * wave of that length to the function found by name, and then softens both ends. The pitched
 * sources mostly go through oscillate, which keeps count of the cycles while a shape function
 * turns that count into a sample. As with effects, the order in which a source reads its arguments
 * is the order in which a recipe writes them.
 */
#include "bake/sound/Generators.h"

#include <cmath>
#include <numbers>

#include "engine/audio/AudioFormat.h"

namespace bake {

namespace {

constexpr double TURN = 2 * std::numbers::pi;

/// Fills a wave from `shape(frame, cycles so far, cycles a frame)`.
template <class Shape>
void oscillate(Wave& wave, const Wave& frequency, Shape shape) {
    // Adding up small steps, instead of multiplying frequency by time, keeps the phase continuous
    // while the frequency sweeps. The absolute value means that the count never runs backwards,
    // which pistons relies on.
    double cycles = 0;
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double step = std::abs(frequency[i]) / SAMPLE_RATE;
        wave[i] = shape(i, cycles, step);
        cycles += step;
    }
}

/// A sawtooth whose jump is rounded over two samples, against aliasing.
double sawAt(double cycles, double step) {
    // The plain saw jumps from 1 to -1 where the cycle wraps. The two corrections pull it to 0 on
    // both sides of the jump: at phase 0, -1 + 1 = 0. With a step of 0 neither applies, so nothing
    // is divided by zero.
    const double phase = cycles - std::floor(cycles);
    double value = 2 * phase - 1;
    if (phase < step) value += std::pow(1 - phase / step, 2);
    if (phase > 1 - step) value -= std::pow(1 - (1 - phase) / step, 2);
    return value;
}

void sine(Wave& wave, Arguments& args) {
    oscillate(wave, args.curve(wave.size()),
              [](std::size_t, double cycles, double) { return std::sin(TURN * cycles); });
}

void saw(Wave& wave, Arguments& args) {
    oscillate(wave, args.curve(wave.size()),
              [](std::size_t, double cycles, double step) { return sawAt(cycles, step); });
}

void pulse(Wave& wave, Arguments& args) {
    const Wave frequency = args.curve(wave.size());
    const Wave width = args.curve(wave.size());
    oscillate(wave, frequency, [&](std::size_t i, double cycles, double step) {
        // Two saws shifted against each other leave a pulse with no constant offset: a width of
        // 0.25 gives 0.75 for a quarter of the cycle and -0.25 for the rest.
        return (sawAt(cycles, step) - sawAt(cycles + width[i], step)) / 2;
    });
}

void fm(Wave& wave, Arguments& args) {
    const Wave frequency = args.curve(wave.size());
    const double ratio = args.number();
    const Wave index = args.curve(wave.size());
    oscillate(wave, frequency, [&](std::size_t i, double cycles, double) {
        // The inner sine runs at ratio times the frequency and pushes the phase of the outer one.
        // An index of 0 leaves a pure sine.
        return std::sin(TURN * cycles + index[i] * std::sin(TURN * cycles * ratio));
    });
}

void noise(Wave& wave, Arguments& args) {
    for (float& sample : wave) sample = args.dice.swing();
}

void dust(Wave& wave, Arguments& args) {
    // The wave first holds the density, in clicks a second, and each value is then replaced by its
    // sample. A density of 20 gives a click with a chance of 20 in SAMPLE_RATE at each frame,
    // about 20 a second.
    wave = args.curve(wave.size());
    for (float& sample : wave) {
        sample = args.dice.unit() * SAMPLE_RATE < sample ? args.dice.swing() : 0;
    }
}

/// A struck body. Its higher modes are weaker and die sooner.
void ring(Wave& wave, Arguments& args) {
    // The natural logarithm of 1000, since 60 dB is a factor of 1000.
    constexpr double SIXTY_DECIBELS = 6.9;
    const double frequency = args.positive();
    double rank = 0;
    for (const double ratio : args.numbers()) {
        const double step = frequency * ratio / SAMPLE_RATE;
        // Uses the rank before it is raised below: the first mode falls by 60 dB over the wave,
        // the fourth by 120.
        const double decay = std::exp(-SIXTY_DECIBELS * (1 + rank / 3) / wave.size());
        // A mode at or above half the sample rate would alias, so it stays silent and does not
        // count as a rank. The others start at 1, 1/2, 1/3 and so on.
        double level = step < 0.5 ? 1 / ++rank : 0;
        for (std::size_t i = 0; i < wave.size(); ++i, level *= decay) {
            wave[i] += level * std::sin(TURN * step * i);
        }
    }
}

/// Cylinders that fire in turn, each a puff of pressure with a burst of hiss, no two quite alike.
void pistons(Wave& wave, Arguments& args) {
    constexpr double PUFF_PEAK = 0.07;  // of the time between two firings
    constexpr double UNEVENNESS = 0.2;
    const Wave frequency = args.curve(wave.size());
    const double hiss = args.number();
    const std::vector<double> cylinders = args.numbers();
    std::size_t firings = 0;
    double strength = 0;
    oscillate(wave, frequency, [&](std::size_t, double cycles, double) {
        // True at the very first frame, so strength is set before its first use, and again as each
        // new cycle begins. The frequency therefore counts firings, not turns of one cylinder.
        if (cycles >= firings) {
            strength = cylinders[firings++ % cylinders.size()];
            strength *= 1 + UNEVENNESS * args.dice.swing();
        }
        const double age = (cycles - std::floor(cycles)) / PUFF_PEAK;
        // The curve age * exp(1 - age) peaks at exactly 1 when age is 1, so strength is the height
        // of the puff. The hiss follows the same curve.
        return strength * age * std::exp(1 - age) * (1 + hiss * args.dice.swing());
    });
}

const std::map<std::string, void (*)(Wave&, Arguments&)> GENERATORS = {
    {"sine", sine},   {"saw", saw},   {"pulse", pulse}, {"fm", fm},
    {"noise", noise}, {"dust", dust}, {"ring", ring},   {"pistons", pistons},
};

}  // namespace

Wave generate(const std::string& name, Arguments& arguments) {
    const auto generator = GENERATORS.find(name);
    if (generator == GENERATORS.end()) throw std::invalid_argument("unknown source " + name);
    Wave wave(arguments.frames());
    generator->second(wave, arguments);
    // A wave that began or stopped in mid-swing would click.
    fadeEnds(wave, 0.0003, 0.004);
    return wave;
}

}  // namespace bake
