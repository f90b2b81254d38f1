#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A name and its arguments.
using Stage = std::vector<std::string>;

/// One line of a recipe: a source, and the effects that it goes through.
struct Layer {
    int line = 0;
    std::vector<Stage> stages;
};

/// How one sound file is made.
struct Recipe {
    std::string name;
    double seconds = 0;
    double loudness = 0;  // dB
    bool loop = false;
    bool stereo = false;
    std::vector<Layer> layers;
};

/// A file of recipes, with the sources that it defines for them (see docs/sounds.md).
struct RecipeBook {
    /// Throws a ContentError that names the file and the line.
    static RecipeBook parse(std::string_view text, const std::string& fileName);

    std::string fileName;
    std::vector<Recipe> recipes;
    std::map<std::string, std::vector<Layer>> definitions;
};

}  // namespace bake
