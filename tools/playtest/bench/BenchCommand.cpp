#include "playtest/bench/BenchCommand.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "BuildSettings.h"
#include "bake/TempFolder.h"
#include "bake/levels/LevelBaker.h"
#include "engine/formats/Bytes.h"
#include "engine/formats/Json.h"
#include "engine/render/Renderer.h"
#include "game/GameManager.h"
#include "game/GameRoot.h"
#include "game/gui/GUIPreloader.h"
#include "game/race/car/RaceCars.h"
#include "game/states/LevelMapState.h"
#include "game/states/MenuState.h"
#include "game/states/RaceState.h"
#include "playtest/Allocations.h"
#include "playtest/Parallel.h"
#include "playtest/campaign/Screens.h"
#include "playtest/race/AutoDriver.h"
#include "playtest/race/Races.h"
#include "playtest/race/Thumbs.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Of the levels with five bots, the one whose race frames cost the most.
constexpr const char* HEAVIEST_LEVEL = "11";
constexpr int CAR = 1;
constexpr int LONGER = 10;       // times the length of the long level
constexpr double SETTLING = 1;   // seconds of race before frames count
constexpr double STRETCH = 30;   // seconds of race that the two lengths are compared on
constexpr int RACES = 50;        // in a row, for the growth of memory
constexpr int EARLY_RACE = 5;    // the race after which growth is measured from
constexpr double PATIENCE = 60;  // seconds of real time for a race to load

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double peakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double quantile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size()));
    return values[std::min(index, values.size() - 1)];
}

double rounded(double value) {
    return std::round(value * 1000) / 1000;
}

/// What the frames of one race cost.
struct RaceFrames {
    double medianMs = 0, p99Ms = 0;
    double stretchMedianMs = 0;  ///< Over the first seconds only.
    int drawCallsMax = 0;
    double allocationsMedian = 0;
    double framesPerSecond = 0;  ///< In real time, with whatever drawing costs.
    double peakMb = 0;
};

/// Drives the race as the automatic driver does, to its finish or for `seconds` of race time.
/// Without `drawing`, a frame is the simulation and the filling of the draw lists, which is all
/// that the graphics driver leaves to us.
RaceFrames measureRace(Simulator::Options options, const std::string& map, bool drawing,
                       double seconds = Races::TIME_ALLOWED) {
    Player game(options);
    game.backend.drawsEveryFrame = drawing;
    const RacePlan plan{.map = map, .car = CAR, .upgrades = 1};
    game.boot();
    Races::choose(game, plan);
    Races::start(game);

    const RaceState& race = *game.manager().raceState;
    const PlayerCar& car = *RaceCars::instance().car;
    Thumbs thumbs(game);
    AutoDriver driver{DrivingNotes(map)};
    std::vector<double> costs, stretch, allocations;
    RaceFrames figures;
    double realMs = 0;
    while (!car.finished && race.time() < seconds) {
        if (thumbs.answerHint()) continue;
        thumbs.hold(driver.decide());
        const long allocated = allocationCount();
        const auto began = Clock::now();
        const double before = threadSeconds();
        game.app.frame();
        if (!drawing) game.app.collect();
        const double costMs = (threadSeconds() - before) * 1000;
        if (race.time() < SETTLING) continue;
        realMs += millisecondsSince(began);
        costs.push_back(costMs);
        if (race.time() < SETTLING + STRETCH) stretch.push_back(costMs);
        allocations.push_back(static_cast<double>(allocationCount() - allocated));
        figures.drawCallsMax = std::max(figures.drawCallsMax, game.app.renderer().drawCalls());
    }
    if (costs.empty()) throw std::runtime_error("The race on map " + map + " had no frames");
    figures.medianMs = quantile(costs, 0.5);
    figures.p99Ms = quantile(costs, 0.99);
    figures.stretchMedianMs = quantile(stretch, 0.5);
    figures.allocationsMedian = quantile(allocations, 0.5);
    figures.framesPerSecond = static_cast<double>(costs.size()) * 1000 / realMs;
    figures.peakMb = peakResidentMb();
    return figures;
}

/// From the start of the program to the first frame that shows the menu, as the cover over it
/// begins to fade.
double measureMenu(Simulator::Options options) {
    const auto start = Clock::now();
    Player game(options);
    game.backend.drawsEveryFrame = true;
    const auto shown = [&] {
        const auto* root = game.find<GameRoot>();
        if (!root || !root->gameManager) return false;
        const GameManager& manager = *root->gameManager;
        return manager.currentState == manager.menuState.get() &&
               !GUIPreloader::instance().active();
    };
    if (!game.waitUntil(shown)) throw std::runtime_error("The menu does not come");
    return millisecondsSince(start);
}

/// Plays the first race if the game begins with it, so that the garage is open.
void enterGarage(Screens& screens) {
    if (screens.enter()) screens.quitRace();
}

/// From a tap on the level map's race button to the loading screen's call to start, with frames
/// at their real pace so that the loading threads get the time that they would have.
double measureRaceLoad(Simulator::Options options) {
    Player game(options);
    game.backend.drawsEveryFrame = true;
    Screens screens(game);
    enterGarage(screens);
    const GameManager& manager = game.manager();
    const auto reachable = [&](const char* name) {
        return game.waitUntil([&] {
            const DisplayObject* button = game.find(name);
            return button && game.reachable(*button);
        });
    };
    if (!reachable("race_btn")) throw std::runtime_error("The garage has no race button");
    game.tap("race_btn");
    game.waitUntil([&] { return manager.currentState == manager.levelMapState.get(); });
    game.waitForScreen();
    if (!reachable("race_btn")) throw std::runtime_error("The level map has no race button");

    const auto start = Clock::now();
    game.tap("race_btn");
    auto next = Clock::now();
    while (!game.findText("Tap to start race")) {
        if (millisecondsSince(start) > PATIENCE * 1000) {
            throw std::runtime_error("The race does not load");
        }
        next += std::chrono::microseconds(1000000 / BuildSettings::FRAME_RATE);
        std::this_thread::sleep_until(next);
        game.app.frame();
    }
    return millisecondsSince(start);
}

/// Resident memory after a few short races and after many, each left for the garage and begun
/// from the level map.
struct Growth {
    double earlyMb = 0, lateMb = 0;
};

Growth measureGrowth(Simulator::Options options) {
    Player game(options);
    game.backend.drawsEveryFrame = true;
    Screens screens(game);
    enterGarage(screens);
    Growth growth;
    for (int race = 1; race <= RACES; ++race) {
        screens.chooseRace("race_btn");
        screens.quitRace();
        if (race == EARLY_RACE) growth.earlyMb = residentMb();
    }
    growth.lateMb = residentMb();
    return growth;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// The level's source with everything between its start and its finish said `times` over.
std::string lengthened(const std::string& source, int times) {
    const std::vector<std::string> lines = linesOf(source);
    const auto start = std::ranges::find(lines, "start");
    const auto finish = std::ranges::find_if(
        lines, [](const std::string& line) { return line.starts_with("finish"); });
    if (start == lines.end() || finish < start) throw std::runtime_error("No start and finish");
    std::string out;
    const auto add = [&](auto from, auto to) {
        for (auto line = from; line != to; ++line) out += *line + '\n';
    };
    add(lines.begin(), start + 1);
    for (int i = 0; i < times; ++i) add(start + 1, finish);
    add(finish, lines.end());
    return out;
}

/// An application folder like `app`, whose one map is longer: links to everything else.
void layLongerMap(const fs::path& app, const fs::path& folder, const std::string& map) {
    const std::string name = "levels/" + map + ".level";
    std::ifstream in(fs::path(CONTENT_DIR) / name);
    const std::string source{std::istreambuf_iterator<char>(in), {}};
    if (source.empty()) throw std::runtime_error("Cannot read " + name);
    const bake::BakedLevel baked =
        bake::bakeLevel(lengthened(source, LONGER), name, fs::path(CONTENT_DIR) / "levels/themes");

    for (const auto& entry : fs::directory_iterator(app)) {
        if (entry.path().filename() != "maps") {
            fs::create_symlink(entry.path(), folder / entry.path().filename());
        }
    }
    fs::create_directory(folder / "maps");
    const std::string file = map + ".vkx";
    for (const auto& entry : fs::directory_iterator(app / "maps")) {
        if (entry.path().filename() != file) {
            fs::create_symlink(entry.path(), folder / "maps" / entry.path().filename());
        }
    }
    std::ofstream(folder / "maps" / file) << Json::write(baked.level);
}

template <class Result>
Result inOwnProcess(const std::function<Result()>& measure, const char* what) {
    const auto result = resultOfOwnProcess<Result>(measure);
    if (!result) throw std::runtime_error(std::string("Measuring ") + what + " failed");
    return *result;
}

}  // namespace

int runBench(Simulator::Options options, Arguments& arguments) {
    const std::string map = arguments.option("level").value_or(HEAVIEST_LEVEL);
    arguments.finish();
    if (options.appFolder.empty()) options.appFolder = Simulator::bakedAppFolder();
    const fs::path app = options.appFolder;

    const auto race = inOwnProcess<RaceFrames>([&] { return measureRace(options, map, false); },
                                               "the race's frames");
    const auto drawn = inOwnProcess<RaceFrames>([&] { return measureRace(options, map, true); },
                                                "the drawn frames");
    const bake::TempFolder longer;
    layLongerMap(app, longer.path(), map);
    Simulator::Options longOptions = options;
    longOptions.appFolder = longer.path();
    const auto longRace = inOwnProcess<RaceFrames>(
        [&] { return measureRace(longOptions, map, false, SETTLING + STRETCH); },
        "the long level's frames");
    const double menuMs = inOwnProcess<double>([&] { return measureMenu(options); }, "the menu");
    const double loadMs =
        inOwnProcess<double>([&] { return measureRaceLoad(options); }, "the race's load");
    const auto growth = inOwnProcess<Growth>([&] { return measureGrowth(options); }, "growth");

    const Value figures = Value::object({
        {"level", map},
        {"frame_ms_median", rounded(race.medianMs)},
        {"frame_ms_p99", rounded(race.p99Ms)},
        {"draw_calls_max", drawn.drawCallsMax},
        {"allocations_per_frame", race.allocationsMedian},
        {"long_level_ratio", rounded(longRace.stretchMedianMs / race.stretchMedianMs)},
        {"software_fps", std::round(drawn.framesPerSecond)},
        {"menu_ms", std::round(menuMs)},
        {"race_load_ms", std::round(loadMs)},
        {"rss_mb", std::round(std::max(drawn.peakMb, race.peakMb))},
        {"rss_growth_mb", rounded(growth.lateMb - growth.earlyMb)},
    });
    std::puts(Json::write(figures).c_str());
    return 0;
}
