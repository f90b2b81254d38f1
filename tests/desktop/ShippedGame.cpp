/*
 * Runs the built program as a child process, with its log and its sound going to files in one
 * folder, and lets a test watch it from outside. The constructor forks and starts it, waitForExit
 * collects its exit status, and the destructor kills it if that has not happened. The log and the
 * sound are read from the files at each call, so they can be asked for while the program still
 * runs.
 */
#include "desktop/ShippedGame.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string soundFile(const std::string& folder) {
    return folder + "/sound.raw";
}

}  // namespace

ShippedGame::ShippedGame(const std::string& display, const std::string& folder) : folder(folder) {
    // The program is looked for beside the test's own executable, so the working directory does
    // not matter.
    const std::string program = fs::read_symlink("/proc/self/exe").parent_path() / "quendry";
    const std::string logFile = folder + "/log.txt";
    process = fork();
    if (process < 0) throw std::runtime_error("Cannot start " + program);
    if (process == 0) {
        // A test that dies takes the program with it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Opened for appending, so a second start in the same folder adds to the log.
        const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
        // SDL's disk driver writes the sound to a file in place of a device, and the methods below
        // measure that file.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", soundFile(folder).c_str(), 1);
        unsetenv("SDL_VIDEODRIVER");
        // Under the sanitizers: the graphics driver and the bus library, unloaded at the exit,
        // leave blocks that the leak checker can no longer name. The exit status still counts
        // every other error that they find.
        setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
        execl(program.c_str(), program.c_str(), nullptr);
        // Reached only when the program could not be started. Leaving this way skips the exit
        // handlers copied from the test, and waitForExit then reports 127.
        _exit(127);
    }
}

ShippedGame::~ShippedGame() {
    // A known status means that the process has been collected and its number may belong to
    // another one by now, so it must not be signalled.
    if (!status) {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }
}

void ShippedGame::signal(int number) const {
    kill(process, number);
}

// Gives nothing when the time runs out, and can then be called again. Once the status is known it
// is returned at once.
std::optional<int> ShippedGame::waitForExit(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!status) {
        int code = 0;
        const pid_t ended = waitpid(process, &code, WNOHANG);
        if (ended == process) {
            // A program ended by a signal gives 128 plus its number, as a shell does: 143 for
            // SIGTERM, which is 15.
            status = WIFEXITED(code) ? WEXITSTATUS(code) : 128 + WTERMSIG(code);
        } else if (std::chrono::steady_clock::now() > end) {
            break;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    return status;
}

std::string ShippedGame::log() const {
    std::ostringstream text;
    text << std::ifstream(folder + "/log.txt").rdbuf();
    return text.str();
}

std::size_t ShippedGame::soundSamples() const {
    std::error_code missing;
    const auto size = fs::file_size(soundFile(folder), missing);
    // No file yet counts as no sound, and a sample written only in part is not counted.
    return missing ? 0 : size / sizeof(float);
}

double ShippedGame::loudness(std::size_t from, std::size_t to) const {
    if (to <= from) return 0;
    std::ifstream file(soundFile(folder), std::ios::binary);
    file.seekg(static_cast<std::streamoff>(from * sizeof(float)));
    // The samples start as zeros, so any that the file does not have yet count as silence and
    // lower the result.
    std::vector<float> samples(to - from);
    file.read(reinterpret_cast<char*>(samples.data()),
              static_cast<std::streamsize>(samples.size() * sizeof(float)));
    double sum = 0;
    for (const float sample : samples) sum += double(sample) * sample;
    // The root of the mean square: a steady sine with a peak of 0.5 gives about 0.35.
    return std::sqrt(sum / double(samples.size()));
}
