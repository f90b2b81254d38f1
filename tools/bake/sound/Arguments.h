#pragma once

#include <stdexcept>

#include "bake/sound/Curve.h"
#include "bake/sound/Recipe.h"

namespace bake {

/// Hands a stage its arguments in turn; throws std::invalid_argument for a missing or wrong one.
class Arguments {
public:
    Arguments(const Stage& words, Dice& random) : dice(random), stage(words) {}

    bool more() const { return next < stage.size(); }

    const std::string& word() {
        if (!more()) throw std::invalid_argument(stage[0] + " needs more arguments");
        return stage[next++];
    }

    double number() { return parseProduct(word()); }
    double seconds() { return parseSeconds(word()); }
    std::size_t frames() { return framesIn(seconds()); }
    Wave curve(std::size_t frames) { return sampleCurve(word(), frames, dice); }

    double positive() {
        const double value = number();
        if (value <= 0) throw std::invalid_argument(stage[0] + " needs a number above 0");
        return value;
    }

    /// One or more numbers, to the end of the stage.
    std::vector<double> numbers() {
        std::vector<double> values{number()};
        while (more()) values.push_back(number());
        return values;
    }

    void expectEnd() const {
        if (more()) throw std::invalid_argument(stage[0] + " has too many arguments");
    }

    Dice& dice;

private:
    const Stage& stage;
    std::size_t next = 1;
};

}  // namespace bake
