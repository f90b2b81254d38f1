#include "playtest/kills/KillsCommand.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <stdexcept>

#include "bake/TempFolder.h"
#include "engine/app/Store.h"
#include "engine/formats/Json.h"
#include "game/GameConfig.h"
#include "game/GameData.h"
#include "game/data/Inventory.h"
#include "game/data/car/CarsData.h"
#include "playtest/campaign/Screens.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A kill lands at a random moment within this much of the start, or just after a write begins.
constexpr double LONGEST_RUN = 3;           // seconds
constexpr int LONGEST_WAIT_IN_WRITE = 400;  // microseconds
constexpr int GIVE_UP = 30;                 // seconds without the writes awaited

/// What the child tells of a write: whether it is complete, the store's file name and the text.
struct Report {
    bool complete;
    std::string store;
    std::string text;
};

void send(int pipe, const std::string& file, const std::string& text, bool complete) {
    const std::string name = fs::path(file).filename();
    const std::uint32_t sizes[2] = {static_cast<std::uint32_t>(name.size()),
                                    static_cast<std::uint32_t>(text.size())};
    std::string message(1, complete ? '1' : '0');
    message.append(reinterpret_cast<const char*>(sizes), sizeof sizes);
    message += name + text;
    for (std::size_t sent = 0; sent < message.size();) {
        const ssize_t count = write(pipe, message.data() + sent, message.size() - sent);
        if (count <= 0) _exit(3);
        sent += count;
    }
}

/// Takes the complete reports off the front of what has arrived.
void takeReports(std::string& arrived, std::vector<Report>& reports) {
    constexpr std::size_t HEAD = 1 + 2 * sizeof(std::uint32_t);
    while (arrived.size() >= HEAD) {
        std::uint32_t sizes[2];
        std::memcpy(sizes, arrived.data() + 1, sizeof sizes);
        if (arrived.size() < HEAD + sizes[0] + sizes[1]) return;
        reports.push_back({arrived[0] == '1', arrived.substr(HEAD, sizes[0]),
                           arrived.substr(HEAD + sizes[0], sizes[1])});
        arrived.erase(0, HEAD + sizes[0] + sizes[1]);
    }
}

/// Buys the next car, or else the next upgrade of the current one, when there is money for it.
void shop(Screens& screens, const std::vector<CarData>& catalogue) {
    const Inventory& inventory = Inventory::instance();
    const int next = GameData::carNumber() + 1;
    // A car bought just before a kill is owned but not chosen: the garage then only shows it.
    if (next <= CarsData::CARS_COUNT && !inventory.owns(next) &&
        catalogue[next].price <= inventory.bucks &&
        catalogue[next].diamonds <= inventory.diamonds) {
        screens.buyCar(next);
        return;
    }
    const CarData& car = catalogue[GameData::carNumber()];
    const CarUpgrades has = inventory.upgradesOf(car.id);
    for (int id = 0; id < CarUpgrades::COUNT; ++id) {
        if (has.level(id) < car.upgrades[id].count && car.upgrades[id].price <= inventory.bucks) {
            screens.buyUpgrade(id);
            return;
        }
    }
}

/// The child: the game on the save folder, played from where its saves stand until it is killed.
int play(Simulator::Options options, int round, int pipe) {
    if (!std::freopen("/dev/null", "w", stdout)) return 4;
    Store::watchWrites([pipe](const std::string& file, const std::string& text, bool complete) {
        send(pipe, file, text, complete);
    });
    Player game(options);
    game.passDays(round);
    const std::vector<CarData> catalogue = Races::readCatalogue();
    Screens screens(game);
    if (screens.enter()) screens.race();
    while (GameData::maxLevelId <= GameConfig::LEVELS_COUNT) {
        shop(screens, catalogue);
        screens.chooseRace("race_btn");
        screens.race();
    }
    return 0;
}

class Killer {
public:
    Killer(Simulator::Options options, std::uint64_t seed) : options(options), dice(seed) {}

    /// Starts the game, kills it, and checks the stores; false on a fault.
    bool round(int number) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("Cannot make a pipe");
        options.seed = number + 1;
        const pid_t child = startProcess([&] {
            close(ends[0]);
            return play(options, number, ends[1]);
        });
        close(ends[1]);

        // Half the kills land anywhere; the others just after a write has begun.
        const bool inWrite = dice() % 2;
        const auto deadline =
            Clock::now() + std::chrono::microseconds(dice() % int(LONGEST_RUN * 1e6));
        const int writesToLet = static_cast<int>(dice() % 12);
        std::vector<Report> reports;
        std::string arrived;
        int writesBegun = 0;
        bool ended = false;
        const auto givingUp = Clock::now() + std::chrono::seconds(GIVE_UP);
        while (!ended && (inWrite || Clock::now() < deadline) && Clock::now() < givingUp) {
            pollfd watched{ends[0], POLLIN, 0};
            if (poll(&watched, 1, 1) <= 0) continue;
            char buffer[65536];
            const ssize_t count = read(ends[0], buffer, sizeof buffer);
            if (count == 0) ended = true;
            if (count > 0) arrived.append(buffer, count);
            const std::size_t before = reports.size();
            takeReports(arrived, reports);
            for (std::size_t i = before; i < reports.size(); ++i) {
                if (!reports[i].complete) ++writesBegun;
            }
            if (inWrite && writesBegun > writesToLet) {
                const auto until =
                    Clock::now() + std::chrono::microseconds(dice() % LONGEST_WAIT_IN_WRITE);
                while (Clock::now() < until) continue;
                break;
            }
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        for (char buffer[65536];;) {
            const ssize_t count = read(ends[0], buffer, sizeof buffer);
            if (count <= 0) break;
            arrived.append(buffer, count);
        }
        close(ends[0]);
        takeReports(arrived, reports);

        bool sound = check(number, reports);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
            ++kills;
        } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            std::printf("round %d: the campaign is over, so it starts again\n", number);
            fs::remove_all(options.saveFolder);
            fs::create_directories(options.saveFolder);
            complete.clear();
        } else {
            std::printf("round %d: the game ended by itself with status %d\n", number, status);
            sound = false;
        }
        return sound;
    }

    int kills = 0;
    int killsInWrites = 0;  ///< those that came while a store was being written

private:
    /// Each store reads as its last complete write or as the one under way.
    bool check(int number, const std::vector<Report>& reports) {
        std::map<std::string, std::string> pending;
        for (const Report& report : reports) {
            if (report.complete) {
                complete[report.store] = report.text;
                pending.erase(report.store);
            } else {
                pending[report.store] = report.text;
            }
        }
        if (!pending.empty()) ++killsInWrites;
        bool sound = true;
        for (const auto& entry : fs::directory_iterator(options.saveFolder)) {
            if (entry.path().filename().string().find(".bad") != std::string::npos) {
                std::printf("round %d: %s was set aside\n", number, entry.path().c_str());
                sound = false;
            }
        }
        Store::setFolder(options.saveFolder);
        for (const auto& [file, text] : complete) {
            const std::string name = fs::path(file).stem();
            const std::string loaded = readStore(name);
            const auto under = pending.find(file);
            if (loaded != text && (under == pending.end() || loaded != under->second)) {
                std::printf("round %d: %s holds %s\n  instead of %s", number, file.c_str(),
                            loaded.c_str(), text.c_str());
                sound = false;
            }
            if (under != pending.end() && loaded == under->second) complete[file] = loaded;
        }
        Store::setFolder("");
        return sound;
    }

    /// The store as the game opens it, as it would be written; the game's stores hold one key.
    static std::string readStore(const std::string& name) {
        return Json::write(Value::object({{"data", Store(name).get("data")}})) + '\n';
    }

    Simulator::Options options;
    std::mt19937_64 dice;
    std::map<std::string, std::string> complete;  // the last complete write of each store
};

}  // namespace

int runKills(Simulator::Options options, Arguments& arguments) {
    const int count = static_cast<int>(arguments.number("count").value_or(200));
    arguments.finish();

    const bake::TempFolder saves;
    options.saveFolder = saves.path();
    Killer killer(options, options.seed);
    int failures = 0;
    constexpr int MOST_FAULTS = 10;  // a game that cannot start would never be killed
    for (int round = 0; killer.kills < count && failures < MOST_FAULTS; ++round) {
        if (!killer.round(round)) ++failures;
    }
    std::printf("%d kills, %d of them while a store was being written; %d rounds with a fault\n",
                killer.kills, killer.killsInWrites, failures);
    return failures == 0 ? 0 : 1;
}
