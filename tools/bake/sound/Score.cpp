/*
 * Plays ABC notation by running two programs in a temporary folder: abc2midi turns the text into
 * MIDI, and fluidsynth turns that into raw samples, which are read back and split into left and
 * right. The files hand the data from step to step, so each program must have ended before the
 * next starts. A program that cannot start, fails or complains ends in std::invalid_argument, with
 * its output in the message where there is some.
 */
#include "bake/sound/Score.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "bake/Job.h"
#include "bake/TempFolder.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

// Both this file and the two programs must be installed on the machine that bakes.
constexpr const char* SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

/// A temporary folder in which other programs are run.
class Workshop {
public:
    std::string file(const std::string& name) const { return folder.path() + "/" + name; }

    /// Returns what the program printed.
    std::string run(std::vector<std::string> command) const {
        // posix_spawnp wants pointers to writable text with a null at the end. They point into
        // command, which is a copy owned by this call.
        std::vector<char*> words;
        for (std::string& word : command) words.push_back(word.data());
        words.push_back(nullptr);

        const std::string log = file("log");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Must come after the open above, so that errors join the normal output in the same log.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        pid_t child = 0;
        const int error = posix_spawnp(&child, words[0], &actions, nullptr, words.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) throw std::invalid_argument("cannot run " + command[0]);

        // If waitpid fails, this value remains and counts as a failure.
        int status = -1;
        waitpid(child, &status, 0);
        // The log is complete only once the child has ended.
        const std::string printed(asText(readSource(log)));
        if (status != 0) throw std::invalid_argument(command[0] + " failed: " + printed);
        return printed;
    }

private:
    TempFolder folder;
};

/// abc2midi reports mistakes and goes on as if all were well.
void rejectComplaints(const std::string& printed) {
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("Error") || line.starts_with("Warning")) {
            throw std::invalid_argument("in the score: " + line);
        }
    }
}

}  // namespace

std::array<Wave, STEREO> performScore(const std::string& abc, const std::string& tuneNumber) {
    const Workshop workshop;
    const std::string score = workshop.file("score.abc");
    const std::string midi = workshop.file("score.mid");
    const std::string raw = workshop.file("score.raw");
    // The stream is a temporary, so the file is flushed and closed before abc2midi reads it.
    std::ofstream(score) << abc;
    rejectComplaints(workshop.run({"abc2midi", score, tuneNumber, "-o", midi}));
    // A tune number that is not in the text leaves no MIDI file behind.
    if (!fs::exists(midi)) throw std::invalid_argument("the score has no tune " + tuneNumber);

    // The empty settings file stands in for the user's own, which would change the result. The
    // chorus is off because its two sides cancel on a phone's one speaker.
    workshop.run({"fluidsynth",
                  "-niq",
                  "-C0",
                  "-f",
                  "/dev/null",
                  "-o",
                  "synth.dynamic-sample-loading=1",
                  "-o",
                  "synth.reverb.room-size=0.5",
                  "-o",
                  "synth.reverb.damp=0.3",
                  "-r",
                  std::to_string(SAMPLE_RATE),
                  "-T",
                  "raw",
                  "-O",
                  "float",
                  "-F",
                  raw,
                  SOUND_FONT,
                  midi});

    const Bytes bytes = readSource(raw);
    std::array<Wave, STEREO> sides;
    for (std::size_t i = 0; i < bytes.size() / sizeof(float); ++i) {
        // The samples alternate, left first: 0 and 2 go left, 1 and 3 go right. memcpy avoids
        // reading a float through a pointer to bytes.
        std::memcpy(&sides[i % STEREO].emplace_back(), &bytes[i * sizeof(float)], sizeof(float));
    }
    return sides;
}

}  // namespace bake
