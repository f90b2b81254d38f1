#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

/// The program that players run, from the build folder of this test, started on a display and
/// with a save folder of the caller's. Its sound goes to a file, through SDL's disk driver.
class ShippedGame {
public:
    ShippedGame(const std::string& display, const std::string& folder);
    ShippedGame(const ShippedGame&) = delete;
    ShippedGame& operator=(const ShippedGame&) = delete;
    /// Kills the program if it is still running.
    ~ShippedGame();

    pid_t pid() const { return process; }
    void signal(int number) const;

    /// Its exit status, 128 plus the signal if one ended it, or nothing if it still runs then.
    std::optional<int> waitForExit(double seconds);

    /// What it printed, to explain a failure.
    std::string log() const;

    /// The sound written so far, as interleaved stereo samples.
    std::size_t soundSamples() const;
    /// The root mean square of the samples in [from, to), in full scale.
    double loudness(std::size_t from, std::size_t to) const;

private:
    std::string folder;
    pid_t process = -1;
    std::optional<int> status;
};
