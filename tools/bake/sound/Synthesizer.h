#pragma once

#include <array>

#include "bake/sound/Arguments.h"
#include "engine/audio/AudioFormat.h"

namespace bake {

/// Follows the recipes of one book.
class Synthesizer {
public:
    /// `scores` is the ABC text that the book's `score` sources play from.
    Synthesizer(const RecipeBook& book, std::string scores);

    /// The finished channels. Throws a ContentError that names the line at fault.
    std::vector<Wave> make(const Recipe& recipe);

private:
    /// `call` is the stage that uses a definition, whose arguments stand in for $1 to $9.
    Wave mixLayers(const std::vector<Layer>& layers, const Stage& call, int depth);
    Wave runSource(const Stage& stage, int depth);
    Wave perform(const std::string& abc, const std::string& tuneNumber);

    const RecipeBook& book;
    std::string scores;
    std::map<std::string, std::array<Wave, STEREO>> performances;
    Dice dice{""};
    int channel = 0;
    int channels = 1;
};

}  // namespace bake
