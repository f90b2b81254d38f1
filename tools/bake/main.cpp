/*
 * Runs the baker from the command line. Without arguments it gathers the jobs of every content
 * list and bakes them together; with `preview` it passes the remaining arguments on to the
 * preview. The exit code is 0 on success, 1 when an exception ends the work, and 2 after the usage
 * text.
 */
#include <cstdio>
#include <exception>

#include "bake/Baker.h"
#include "bake/art/ArtJobs.h"
#include "bake/art/Preview.h"
#include "bake/copy/CopyJobs.h"
#include "bake/levels/LevelJobs.h"
#include "bake/sound/SoundJobs.h"

namespace {

constexpr const char* USAGE =
    "usage: bake\n"
    "       bake preview FILE.svg... OUT.png [--zoom N] [--background #RRGGBB] [--only PREFIX]\n";

/// Every kind of content, the slowest first.
constexpr std::vector<bake::Job> (*JOB_LISTS[])(const bake::Sources&) = {
    bake::soundJobs,
    bake::artJobs,
    bake::levelJobs,
    bake::copyJobs,
};

void bakeAll(const bake::Sources& sources) {
    std::vector<bake::Job> jobs;
    for (const auto list : JOB_LISTS) {
        for (bake::Job& job : list(sources)) jobs.push_back(std::move(job));
    }
    const bake::Baker baker(PROJECT_DIR, BUILD_DIR, bake::JobCache(CACHE_DIR "/baked"));
    // Stays silent when no job had to run.
    if (const int ran = baker.bake(jobs)) std::printf("Baked %d of %zu jobs\n", ran, jobs.size());
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bake::Sources sources{PROJECT_DIR "/content", FONT_DIR};
    try {
        if (arguments.empty()) {
            // The first word is tested before preview() is called, so an unknown command goes
            // straight to the usage text, as does a preview that returns false.
            bakeAll(sources);
        } else if (arguments[0] != "preview" ||
                   !bake::preview(sources, {arguments.begin() + 1, arguments.end()})) {
            std::fputs(USAGE, stderr);
            return 2;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bake: error: %s\n", error.what());
        return 1;
    }
}
