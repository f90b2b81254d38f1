#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "bake/TempFolder.h"
#include "desktop/Guide.h"
#include "desktop/ShippedGame.h"
#include "desktop/VirtualDisplay.h"
#include "engine/audio/AudioFormat.h"
#include "game/data/Inventory.h"
#include "game/data/SavesConfig.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double LIKE = 20;      // the mean difference of a channel that still looks the same
constexpr double STILL = 8;      // the same, for a window that has no animation
constexpr double PATIENCE = 60;  // wall seconds for a screen to come
constexpr double FIRST_PICTURE = 10;
constexpr double RACE_PATIENCE = 240;
constexpr double EXIT_PATIENCE = 15;
constexpr double BOXES_PATIENCE = 5;  // wall seconds from the results to the free boxes of a win
// The car drives itself and the bots' items are random, so a race is now and then lost.
constexpr int RACES = 3;
constexpr double SILENCE = 0.005;  // full scale, root mean square
// The share of the guide's race time that the same race takes at the least, whatever the bots do.
constexpr double RACE_SHARE = 0.8;
constexpr double FRAME_SLACK = 0.1;  // seconds, in which a frame may start early
constexpr int SAMPLES_A_SECOND = STEREO * SAMPLE_RATE;

double since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

enum class Ending { CloseWindow, Terminate };

/// The shipped program on a screen of this size, played by a player's mouse, keys and focus.
class Playthrough {
public:
    Playthrough(int width, int height) : guide(width, height), screen(width, height) {}

    /// Waits until the region of the picture looks as the guide saw it, or until it no longer does;
    /// or fails.
    void await(const char* what, const ScreenPicture& expected, bool shown = true,
               double seconds = PATIENCE) {
        const auto start = Clock::now();
        double distance = 255;
        Bitmap shot;
        while (since(start) < seconds) {
            shot = screen.screenshot();
            distance = expected.distance(shot);
            if ((distance < LIKE) == shown) return;
            if (game->waitForExit(0)) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // Beside the test's executable, for whoever reads the failure.
        const std::string name = testName();
        shot.savePng(name + "-seen.png");
        expected.picture.savePng(name + "-expected.png");
        ADD_FAILURE() << "Waited in vain for " << what << (shown ? " to show" : " to go") << " in "
                      << expected.region.x << ", " << expected.region.y << ", "
                      << expected.region.width << " x " << expected.region.height
                      << ": its pixels are " << distance << " off (see " << name
                      << "-*.png). The program wrote:\n"
                      << game->log();
        throw std::runtime_error(what);
    }

    static std::string testName() {
        return testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    bool looksLike(const ScreenPicture& expected) {
        return expected.distance(screen.screenshot()) < LIKE;
    }

    VirtualDisplay::Window window() {
        const auto start = Clock::now();
        while (since(start) < PATIENCE) {
            if (const auto found = screen.windowOf(game->pid())) return *found;
            if (const auto status = game->waitForExit(0)) {
                ADD_FAILURE() << "The program ended with " << *status
                              << " before it showed a window. It wrote:\n"
                              << game->log();
                throw std::runtime_error("no window");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ADD_FAILURE() << "The program opened no window. It wrote:\n" << game->log();
        throw std::runtime_error("no window");
    }

    /// Taps the loading screen where it says so, and gives the time of the press.
    Clock::time_point tapToStart() {
        screen.moveMouse(guide.startText);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const auto pressed = Clock::now();
        screen.pressMouse(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        screen.pressMouse(false);
        return pressed;
    }

    /// Taps each hint's control as it comes, until the results show, or the free boxes over them.
    void driveToResults() {
        std::size_t hints = 0;
        const auto start = Clock::now();
        while (since(start) < RACE_PATIENCE) {
            const Bitmap shot = screen.screenshot();
            // A hint's darkening over the race comes near enough to either for the looser
            // likeness, and the results window stands still.
            if ((guide.results.distance(shot) < STILL &&
                 guide.resultsButton.distance(shot) < STILL) ||
                guide.boxes.distance(shot) < STILL) {
                return;
            }
            if (guide.hinting.distance(shot) < guide.racing.distance(shot)) {
                // The hints come in the guide's order, unless the race went otherwise.
                std::vector<Vec2> answers = guide.anyHintControl;
                if (hints < guide.hintControls.size()) {
                    answers.insert(answers.begin(), guide.hintControls[hints]);
                }
                for (std::size_t i = 0; i < answers.size() && looksLike(guide.hinting); ++i) {
                    screen.click(answers[i]);
                }
                ++hints;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        screen.screenshot().savePng(testName() + "-seen.png");
        ADD_FAILURE() << "The race did not end (see " << testName()
                      << "-seen.png). The program wrote:\n"
                      << game->log();
        throw std::runtime_error("no results");
    }

    /// Whether the results on the screen are those of a won race, which the free boxes cover.
    bool won() {
        const auto start = Clock::now();
        double distance = 255;
        while (since(start) < BOXES_PATIENCE) {
            distance = std::min(distance, guide.boxes.distance(screen.screenshot()));
            if (distance < LIKE) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        std::cout << "The free boxes' pixels are " << distance << " off\n";
        return distance < LIKE;
    }

    /// Plays the race again from its results until it is won, in RACES races in all; or fails.
    void winFromResults() {
        for (int races = 1; !won(); ++races) {
            if (races == RACES) {
                screen.screenshot().savePng(testName() + "-seen.png");
                guide.boxes.picture.savePng(testName() + "-expected.png");
                ADD_FAILURE() << "No race of " << RACES << " was won: no free boxes over the "
                              << "results (see " << testName() << "-*.png). The program wrote:\n"
                              << game->log();
                throw std::runtime_error("no race won");
            }
            std::cout << "Race " << races << " was not won; it is played again\n";
            screen.click(guide.restartButton);
            await("the loading screen, on the results' Restart", guide.loaded);
            tapToStart();
            await("the green light of the race played again", guide.green);
            driveToResults();
        }
    }

    std::string savedFile(const std::string& name) const {
        return folder.path() + "/data/quendry/" + name;
    }

    Guide guide;
    VirtualDisplay screen;
    bake::TempFolder folder;
    std::optional<ShippedGame> game;
};

/// A number in a store's save, or 0 if it has none.
int savedNumber(const std::string& file, const char* key) {
    std::ifstream text(file);
    if (!text) return 0;
    const auto save = nlohmann::json::parse(text, nullptr, false);
    const auto data = save.is_object() ? save.value("data", nlohmann::json::object()) : nullptr;
    return data.is_object() ? data.value(key, 0) : 0;
}

// The whole first start of a player, to the results of a won race and out of the program, which
// closes on them. The car drives itself, and wins as a rule.
void playFirstRace(int width, int height, Ending ending) {
    Playthrough play(width, height);
    const Guide& guide = play.guide;
    VirtualDisplay& screen = play.screen;
    const auto started = Clock::now();
    play.game.emplace(screen.name(), play.folder.path());
    ShippedGame& game = *play.game;
    const VirtualDisplay::Window window = play.window();
    screen.focus(window);

    play.await("the menu", guide.menu, true, FIRST_PICTURE);
    std::cout << "The menu showed " << since(started) << " s after the start\n";
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const std::size_t menuEnd = game.soundSamples();
    EXPECT_GT(game.loudness(menuEnd / 2, menuEnd), SILENCE) << "the menu's music";

    screen.click(guide.playButton);
    play.await("the loading screen", guide.loaded);
    const auto tapped = play.tapToStart();
    const std::size_t raceStart = game.soundSamples();
    play.await("the green light", guide.green);
    play.await("the lights to leave", guide.green, false);
    // A race second never takes less than a wall second, however fast the machine draws.
    const double countdown = since(tapped);
    std::cout << "The countdown took " << countdown << " s, and " << guide.countdownSeconds
              << " s of race time\n";
    EXPECT_GE(countdown, guide.countdownSeconds - FRAME_SLACK) << "the countdown's race seconds";

    screen.focusElsewhere();
    play.await("the pause window, when the focus goes", guide.paused);
    screen.focus(window);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    screen.click(guide.resumeButton);
    play.await("the pause window, on Resume", guide.paused, false);

    // The restart key, which answers in the pause window.
    screen.click(guide.pauseButton);
    play.await("the pause window, on the pause button", guide.paused);
    screen.tapKey("r");
    play.await("the loading screen of the restarted race", guide.loaded);
    const auto restarted = play.tapToStart();
    play.await("the green light of the restarted race", guide.green);

    play.driveToResults();
    const double race = since(restarted);
    std::cout << "The race took " << race << " s to its results, and the guide's "
              << guide.raceSeconds << " s of race time to the finish\n";
    EXPECT_GE(race, guide.raceSeconds * RACE_SHARE) << "the race's seconds";
    const std::size_t raceEnd = game.soundSamples();
    EXPECT_GT(game.loudness(raceStart, raceEnd), SILENCE) << "the race's sound";
    EXPECT_GT(raceEnd - raceStart, std::size_t{5 * SAMPLES_A_SECOND}) << "the race's sound";
    play.winFromResults();

    if (ending == Ending::CloseWindow) {
        screen.askToClose(window);
    } else {
        game.signal(SIGTERM);
    }
    EXPECT_EQ(game.waitForExit(EXIT_PATIENCE), 0) << game.log();
    // What the next start reads: the winnings, and the level that the win opened.
    EXPECT_GT(
        savedNumber(play.savedFile(std::string(Inventory::MONEY_SAVE) + ".json"), Inventory::BUCKS),
        0)
        << "the winnings";
    EXPECT_GT(savedNumber(play.savedFile(std::string(SavesConfig::SO_NAME) + ".json"),
                          SavesConfig::MAX_LEVEL),
              1)
        << "the next level, which the win opened";
}

}  // namespace

TEST(ShippedGame, AFirstRaceAt16By9IsKeptWhenTheWindowClosesOnItsResults) {
    playFirstRace(1280, 720, Ending::CloseWindow);
}

// A screen this small takes the smaller art, and draws so quickly that a program which ran ahead of
// the clock would finish its race well before the wall's time.
TEST(ShippedGame, AFirstRaceAt4By3IsKeptWhenTheProgramIsTerminated) {
    playFirstRace(800, 600, Ending::Terminate);
}
