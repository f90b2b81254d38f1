/*
 * Turns each recipe file into a job that bakes all its sounds to MP3. soundJobs only lists the
 * inputs and wraps them in a function; parsing, synthesis and encoding happen when that function
 * is called.
 */
#include "bake/sound/SoundJobs.h"

#include "bake/sound/Mp3Writer.h"
#include "bake/sound/Synthesizer.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

/// The inputs are the recipes and, if they have one, their file of scores.
std::vector<Output> bakeSounds(const std::vector<fs::path>& inputs) {
    const RecipeBook book = RecipeBook::parse(asText(readSource(inputs[0])), inputs[0].string());
    const Bytes scores = inputs.size() > 1 ? readSource(inputs[1]) : Bytes();
    // One synthesizer serves the whole file, so a score used by several recipes is performed once.
    Synthesizer synthesizer(book, std::string(asText(scores)));
    std::vector<Output> outputs;
    for (const Recipe& recipe : book.recipes) {
        // A recipe "tap" becomes app/sfx/tap.mp3, while "embedded/tap" keeps its own folder.
        const std::string folder = recipe.name.starts_with("embedded/") ? "" : "app/sfx/";
        outputs.push_back(
            {folder + recipe.name + ".mp3", encodeMp3(synthesizer.make(recipe), SAMPLE_RATE)});
    }
    return outputs;
}

}  // namespace

std::vector<Job> soundJobs(const Sources& sources) {
    const fs::path folder = sources.content / "sounds";
    std::vector<Job> jobs;
    for (const fs::path& file : sourcesIn(folder, ".sfx")) {
        std::vector<fs::path> inputs{file};
        // replace_extension changes the path in place, so it works on a copy.
        const fs::path scores = fs::path(file).replace_extension(".abc");
        if (fs::exists(scores)) inputs.push_back(scores);
        const std::string name = file.lexically_relative(folder).replace_extension().string();
        // Captures the inputs by value, since the loop's own list is gone when the job runs.
        jobs.push_back({"sound/" + name, inputs, [inputs] { return bakeSounds(inputs); }});
    }
    return jobs;
}

}  // namespace bake
