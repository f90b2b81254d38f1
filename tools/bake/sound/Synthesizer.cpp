/*
 * Renders a recipe to finished channels. make runs the layers once per channel; mixLayers takes
 * each layer through its source and effects and adds it to the sum, and runSource calls mixLayers
 * again where the source is a definition. The current channel and the dice are members that make
 * sets and the deeper calls use, so one object can make only one sound at a time. Performed scores
 * are kept between calls.
 */
#include "bake/sound/Synthesizer.h"

#include <utility>

#include "bake/sound/Effects.h"
#include "bake/sound/Generators.h"
#include "bake/sound/Mastering.h"
#include "bake/sound/Score.h"
#include "engine/formats/ContentError.h"

namespace bake {

namespace {

constexpr int MAX_DEPTH = 8;

Stage withArguments(Stage stage, const Stage& call) {
    for (std::string& word : stage) {
        for (std::size_t at; (at = word.find('$')) != word.npos;) {
            // Takes a single digit, so "$12" is argument 1 followed by a 2. Word 0 of the call is
            // the definition's name. A character below '0' wraps to a huge index and is refused,
            // as is any '$' directly in a recipe, where the call is empty.
            const std::size_t index = word[at + 1] - '0';
            if (index < 1 || index >= call.size()) {
                throw std::invalid_argument("nothing is given for " + word.substr(at, 2));
            }
            word.replace(at, 2, call[index]);
        }
    }
    return stage;
}

/// The score of a `play` source, in which a plain note lasts a tenth of a second.
std::string phraseScore(Arguments& args) {
    const std::string instrument = args.word();
    std::string abc = "X:1\nM:none\nL:1/8\nQ:1/8=600\nK:C\n%%MIDI beat 110 110 110 1\n%%MIDI ";
    abc += instrument == "drums" ? "channel 10\n" : "program " + instrument + "\n";
    while (args.more()) abc += args.word() + " ";
    // The closing rest lets the last note ring out.
    return abc + "z8\n";
}

}  // namespace

Synthesizer::Synthesizer(const RecipeBook& recipes, std::string abc)
    : book(recipes), scores(std::move(abc)) {}

std::vector<Wave> Synthesizer::make(const Recipe& recipe) {
    std::vector<Wave> waves;
    channels = recipe.stereo ? STEREO : 1;
    for (channel = 0; channel < channels; ++channel) {
        // Seeded afresh for each channel, so left and right get the same random numbers, and a
        // sound does not depend on the recipes before it.
        dice = Dice(recipe.name);
        waves.push_back(mixLayers(recipe.layers, {}, 0));
    }
    if (!master(waves, recipe)) throw ContentError(book.fileName, recipe.name + " is silent");
    return waves;
}

Wave Synthesizer::mixLayers(const std::vector<Layer>& layers, const Stage& call, int depth) {
    Wave sum;
    for (const Layer& layer : layers) {
        try {
            const Stage source = withArguments(layer.stages[0], call);
            // A "mix" layer takes the sum so far and leaves it empty, so its effects work on all
            // the layers above it together, and the result goes back in below.
            Wave wave = source[0] == "mix" ? std::exchange(sum, {}) : runSource(source, depth);
            for (std::size_t i = 1; i < layer.stages.size(); ++i) {
                const Stage effect = withArguments(layer.stages[i], call);
                Arguments args(effect, dice);
                applyEffect(effect[0], wave, args);
                args.expectEnd();
            }
            addTo(sum, wave);
        } catch (const std::invalid_argument& error) {
            throw ContentError(book.fileName + ":" + std::to_string(layer.line), error.what());
        }
    }
    return sum;
}

Wave Synthesizer::runSource(const Stage& stage, int depth) {
    const std::string& name = stage[0];
    // Definitions come first, so one may replace a built-in source of the same name.
    if (const auto defined = book.definitions.find(name); defined != book.definitions.end()) {
        // Bounds the recursion; a chain of more than 8 nested definitions is refused too.
        if (depth == MAX_DEPTH) throw std::invalid_argument(name + " is defined by itself");
        return mixLayers(defined->second, stage, depth + 1);
    }
    Arguments args(stage, dice);
    Wave wave = name == "score"  ? perform(scores, args.word())
                : name == "play" ? perform(phraseScore(args), "1")
                                 : generate(name, args);
    args.expectEnd();
    return wave;
}

Wave Synthesizer::perform(const std::string& abc, const std::string& tuneNumber) {
    auto& sides = performances[tuneNumber + abc];
    // A new entry starts empty, so the programs run on first use and not again for the second
    // channel.
    if (sides[0].empty()) sides = performScore(abc, tuneNumber);
    Wave wave = sides[channel];
    // A mono sound gets both sides added up; master sets the final loudness.
    if (channels == 1) addTo(wave, sides[1]);
    return wave;
}

}  // namespace bake
