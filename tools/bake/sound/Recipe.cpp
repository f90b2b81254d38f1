/*
 * Parses a recipe file line by line. A line that starts with a space is a layer of the latest
 * heading; any other line with words on it opens a recipe or a definition. Errors are thrown as
 * plain invalid_argument, and parse alone adds the file and line.
 */
#include "bake/sound/Recipe.h"

#include <algorithm>
#include <sstream>

#include "bake/sound/Curve.h"
#include "engine/formats/ContentError.h"

namespace bake {

namespace {

std::vector<Stage> stagesOf(const std::string& line) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::vector<Stage> stages;
    for (std::string word; words >> word;) {
        // "saw 1 | gain 2" becomes {saw, 1} and {gain, 2}. The bar counts only as a word of its
        // own, with spaces around it.
        if (stages.empty() || word == "|") stages.emplace_back();
        if (word != "|") stages.back().push_back(word);
    }
    // Catches a bar at the start or end, or two in a row. A blank line has no stages and passes.
    if (std::ranges::any_of(stages, &Stage::empty)) throw std::invalid_argument("an empty stage");
    return stages;
}

Recipe parseHeading(const Stage& words) {
    if (words.size() < 3) throw std::invalid_argument("expected a name, a length and a loudness");
    Recipe recipe{words[0], parseSeconds(words[1]), parseProduct(words[2])};
    for (std::size_t i = 3; i < words.size(); ++i) {
        if (words[i] == "loop") {
            recipe.loop = true;
        } else if (words[i] == "stereo") {
            recipe.stereo = true;
        } else {
            throw std::invalid_argument("unknown option " + words[i]);
        }
    }
    return recipe;
}

}  // namespace

RecipeBook RecipeBook::parse(std::string_view text, const std::string& fileName) {
    RecipeBook book{fileName};
    std::istringstream lines{std::string(text)};
    // Points into the book. Adding a recipe may move the others, but the pointer is then set anew
    // in the same statement.
    std::vector<Layer>* layers = nullptr;
    int number = 0;
    try {
        // Counts before reading, so the first line is 1.
        for (std::string line; ++number, std::getline(lines, line);) {
            const std::vector<Stage> stages = stagesOf(line);
            if (stages.empty()) continue;
            if (line.starts_with(' ')) {
                if (!layers) throw std::invalid_argument("a layer without a heading");
                layers->push_back({number, stages});
            } else if (stages[0].size() == 2 && stages[0][0] == "define") {
                // Defining a name again adds layers to the same list.
                layers = &book.definitions[stages[0][1]];
            } else {
                layers = &book.recipes.emplace_back(parseHeading(stages[0])).layers;
            }
        }
    } catch (const std::invalid_argument& error) {
        throw ContentError(fileName + ":" + std::to_string(number), error.what());
    }
    return book;
}

}  // namespace bake
