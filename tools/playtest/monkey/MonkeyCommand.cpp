/*
 * Shares the minutes out among seeds and plays each in a process of its own, as many at once as
 * there are jobs. A seed's process starts one more process for each sitting, so a crash ends only
 * that sitting and the processes above can still tell of it. Results come back through SeedReports
 * in shared memory, mapped before the first process starts. The command waits for each seed,
 * prints its report and adds up failures and sights.
 */
#include "playtest/monkey/MonkeyCommand.h"

#include <sys/mman.h>
#include <sys/wait.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bake/TempFolder.h"
#include "playtest/Player.h"
#include "playtest/monkey/Monkey.h"

namespace {

/// Phones' screens, long and short, small enough to be drawn quickly.
constexpr ScreenSize SCREENS[] = {{800, 480},  {854, 480},  {960, 640},
                                  {1024, 768}, {1136, 640}, {1280, 720}};

/// What a seed's process tells the command, in memory that they share.
struct SeedReport {
    std::uint64_t seed = 0;
    double minutes = 0;
    bool rich = false;
    int sittings = 0;
    int races = 0;
    Sights::Mask reached = 0;
    bool failed = false;
    // An array and not a std::string, whose text could lie in the memory of the one process that
    // wrote it. Longer text is cut to 4095 characters.
    char failure[4096] = {};

    void fault(const std::string& text) {
        failed = true;
        std::snprintf(failure, sizeof failure, "%s", text.c_str());
    }
};

std::string ending(int status) {
    if (WIFSIGNALED(status)) return "was ended by signal " + std::to_string(WTERMSIG(status));
    return "ended with status " + std::to_string(WEXITSTATUS(status)) +
           " (a sanitizer's report or a crash is above)";
}

template <class T, std::size_t N>
T choose(std::mt19937_64& chance, const T (&from)[N]) {
    return from[std::uniform_int_distribution<std::size_t>(0, N - 1)(chance)];
}

/// One start of the game on the seed's saves, some days after the first.
int sit(Simulator::Options options, double daysLater, bool richSaves, double seconds,
        SeedReport& report) {
    // Declared outside the try so that the monkey's counts can still be read after a fault. The
    // monkey comes second and so is destroyed first, as it refers to the game.
    std::optional<Player> game;
    std::optional<Monkey> monkey;
    // The parent raises the count only after this process has ended, hence the 1 added in the
    // message.
    const int sitting = report.sittings;
    try {
        game.emplace(options);
        game->passDays(daysLater);
        monkey.emplace(*game, options.seed);
        monkey->scriptServices();
        monkey->start(richSaves);
        monkey->play(seconds);
        monkey->leave();
    } catch (const std::exception& error) {
        report.fault("in sitting " + std::to_string(sitting + 1) + ", day " +
                     std::to_string(daysLater) + ": " + error.what());
    }
    // There is no monkey if the player could not be made or the days could not be passed.
    if (monkey) report.reached |= monkey->reached, report.races += monkey->races;
    return report.failed;
}

/// Cuts a store short, as a phone that loses its power while writing may.
void spoilASave(const std::string& folder, std::mt19937_64& chance) {
    std::vector<std::filesystem::path> stores;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") stores.push_back(entry.path());
    }
    if (stores.empty()) return;
    const auto& store =
        stores[std::uniform_int_distribution<std::size_t>(0, stores.size() - 1)(chance)];
    const auto size = std::filesystem::file_size(store);
    // Any length from 0 to the full size, so the store may end up empty or untouched.
    std::filesystem::resize_file(store,
                                 std::uniform_int_distribution<std::uintmax_t>(0, size)(chance));
}

/// Plays the seed's minutes in sittings, with hours or days between them.
int playSeed(const Simulator::Options& base, SeedReport& report) {
    // One folder serves all the sittings, so each start finds the saves that the last one left.
    const bake::TempFolder saves;
    std::mt19937_64 chance(report.seed);
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution(low, high)(chance);
    };
    double left = report.minutes * 60;
    double daysLater = 0;
    while (left > 0) {
        double seconds = std::min(left, uniform(60, 360));
        // Avoids a last sitting of under 30 s: with 300 s left and a roll of 280, all 300 are
        // played.
        if (left - seconds < 30) seconds = left;
        Simulator::Options options = base;
        options.size = choose(chance, SCREENS);
        // Gives each sitting its own rolls: the third of seed 7 plays with 7002.
        options.seed = report.seed * 1000 + report.sittings;
        options.saveFolder = saves.path();
        const bool rich = report.rich && report.sittings == 0;
        const int status = [&] {
            int result = 0;
            waitpid(startProcess([&] { return sit(options, daysLater, rich, seconds, report); }),
                    &result, 0);
            return result;
        }();
        ++report.sittings;
        // A bad status without a recorded failure means that the process died before it could
        // write one.
        if (status != 0 && !report.failed) {
            report.fault("sitting " + std::to_string(report.sittings) + " " + ending(status));
        }
        if (report.failed) return 1;
        left -= seconds;
        if (uniform(0, 1) < 0.1) spoilASave(saves.path(), chance);
        const double roll = uniform(0, 1);
        // Counted from the first start. Three gaps in ten last from half an hour to half a day,
        // four are exactly a day, and the rest one to four days.
        daysLater += roll < 0.3 ? uniform(0.02, 0.5) : roll < 0.7 ? 1 : uniform(1, 4);
    }
    return 0;
}

void print(const SeedReport& report) {
    std::printf("seed %llu: %.1f min from %s saves, %d sittings, %d races, %d of %d sights: %s\n",
                static_cast<unsigned long long>(report.seed), report.minutes,
                report.rich ? "rich" : "empty", report.sittings, report.races,
                std::popcount(report.reached), Sights::COUNT, report.failed ? "FAILED" : "ok");
    if (report.failed) {
        // With each equal to the minutes, the replay has a single seed. The minutes must be the
        // same, since the lengths of the sittings depend on them.
        std::printf("  %s\n  replay: playtest --seed %llu monkey --minutes %g --each %g\n",
                    report.failure, static_cast<unsigned long long>(report.seed), report.minutes,
                    std::max(1.0, report.minutes));
    }
    // Text left in the buffer would be copied into the next process forked, and might be printed
    // twice.
    std::fflush(stdout);
}

}  // namespace

int runMonkey(Simulator::Options options, Arguments& arguments) {
    const double minutes = arguments.number("minutes").value_or(10);
    const double each = std::max(1.0, arguments.number("each").value_or(5));
    const int jobs = std::max(1, static_cast<int>(arguments.number("jobs").value_or(1)));
    Monkey::tells = arguments.flag("tell");
    arguments.finish();

    // Rounds up: 12 minutes at 5 each make three seeds, with 5, 5 and 2 minutes. The small amount
    // taken off keeps a rounding error from adding a seed with almost nothing to play.
    const int count = std::max(1, static_cast<int>(std::ceil(minutes / each - 1e-9)));
    void* mapped = mmap(nullptr, count * sizeof(SeedReport), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::runtime_error("Cannot share memory with a process");
    auto* reports = static_cast<SeedReport*>(mapped);
    for (int i = 0; i < count; ++i) {
        SeedReport& report = *new (&reports[i]) SeedReport;
        report.seed = options.seed + i;
        report.minutes = std::min(each, minutes - i * each);
        // Neighbouring seeds take turns between rich and empty saves, and a replay by seed gets
        // the same kind.
        report.rich = report.seed % 2 == 0;
    }

    std::map<pid_t, int> running;
    int failures = 0;
    Sights::Mask reached = 0;
    for (int next = 0; next < count || !running.empty();) {
        if (next < count && std::ssize(running) < jobs) {
            SeedReport& report = reports[next];
            // The map remembers which report belongs to the process, as they may end in any order.
            running[startProcess([&] { return playSeed(options, report); })] = next++;
            continue;
        }
        int status = 0;
        // If wait fails or names a process not started here, nothing is extracted.
        const auto ended = running.extract(wait(&status));
        if (!ended) throw std::runtime_error("Lost track of a process");
        SeedReport& report = reports[ended.mapped()];
        // A failure that the sitting has already described is kept, as it says more than the
        // status.
        if (status != 0 && !report.failed) report.fault("the seed's process " + ending(status));
        failures += report.failed;
        reached |= report.reached;
        print(report);
    }
    munmap(mapped, count * sizeof(SeedReport));

    std::printf("%d of %d seeds failed in %g minutes; %d of %d sights reached.\n", failures, count,
                minutes, std::popcount(reached), Sights::COUNT);
    if (const Sights::Mask missing = Sights::missing(reached)) {
        std::printf("Never reached: %s\n", Sights::list(missing).c_str());
    }
    return failures > 0;
}
