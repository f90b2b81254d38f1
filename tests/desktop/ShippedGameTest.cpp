#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "bake/TempFolder.h"
#include "desktop/Guide.h"
#include "desktop/Letterbox.h"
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
constexpr double SILENCE = 0.005;                 // full scale, root mean square
constexpr auto LISTEN = std::chrono::seconds(1);  // for the sound after a window event
// The mean of a colour channel that the bars beside the picture stay under, and that each edge of
// the picture passes: the game's darkest edge, the pause window's frame, is near 45.
constexpr double BAR = 4;
constexpr double LIT = 16;
constexpr double EDGE = 2;  // pixels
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
    Playthrough(int width, int height)
        : guide(width, height), screen(width, height), size{double(width), double(height)} {}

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
        fail(std::string("Waited in vain for ") + what + (shown ? " to show" : " to go") + " in " +
                 describe(expected.region) + ": its pixels are " + std::to_string(distance) +
                 " off",
             shot, expected.picture);
    }

    /// Fails the case, and keeps what the screen showed and what was expected beside the test's
    /// executable, for whoever reads the failure.
    [[noreturn]] void fail(const std::string& what, const Bitmap& shot, const Bitmap& expected) {
        const std::string name = testName();
        shot.savePng(name + "-seen.png");
        if (expected.width > 0) expected.savePng(name + "-expected.png");
        ADD_FAILURE() << what << " (see " << name << "-*.png). The program wrote:\n" << game->log();
        throw std::runtime_error(what);
    }

    static std::string describe(const Rect& region) {
        return std::to_string(int(region.x)) + ", " + std::to_string(int(region.y)) + ", " +
               std::to_string(int(region.width)) + " x " + std::to_string(int(region.height));
    }

    /// Where the window shows the game's picture now.
    Letterbox letterbox(VirtualDisplay::Window window) {
        return Letterbox(size, screen.frame(window));
    }

    /// Waits until the window shows what the guide saw, in the window's place and size; and checks
    /// that the picture fills the window in the game's own shape, between bars of nothing.
    void awaitIn(const Letterbox& box, const std::string& what, const ScreenPicture& expected) {
        const ScreenPicture placed = box.place(expected);
        await(what.c_str(), placed);
        const Bitmap shot = screen.screenshot();
        for (const Rect& bar : box.bars()) {
            if (brightness(shot, bar) > BAR) {
                fail(what + ": the bar in " + describe(bar) + " beside the picture in " +
                         describe(box.picture) + " is not empty",
                     shot, placed.picture);
            }
        }
        for (const Rect& edge : box.edges(EDGE)) {
            if (brightness(shot, edge) < LIT) {
                fail(what + ": the picture, in " + describe(box.picture) +
                         ", does not reach its edge in " + describe(edge),
                     shot, placed.picture);
            }
        }
    }

    /// The mean of a colour channel in the region.
    static double brightness(const Bitmap& shot, const Rect& region) {
        const Rect inside = region.intersected({0, 0, double(shot.width), double(shot.height)});
        double sum = 0;
        long count = 0;
        for (int y = int(inside.y); y < int(inside.bottom()); ++y) {
            for (int x = int(inside.x); x < int(inside.right()); ++x) {
                sum += shot.at(x, y)[0] + shot.at(x, y)[1] + shot.at(x, y)[2];
                count += 3;
            }
        }
        return count ? sum / double(count) : 0;
    }

    /// Listens for a while from now, as a player would after a window event.
    double listen(const std::string& when) {
        const std::size_t from = game->soundSamples();
        std::this_thread::sleep_for(LISTEN);
        const std::size_t to = game->soundSamples();
        EXPECT_GT(to - from, std::size_t{SAMPLES_A_SECOND / 2}) << "the sound device " << when;
        return to > from ? game->loudness(from, to) : 0;
    }

    /// The pause window, which shows in the window's place and size, answers Resume there, and the
    /// race's sound plays on.
    void resumeIn(const Letterbox& box, const std::string& when) {
        awaitIn(box, "the pause window " + when, guide.paused);
        screen.click(box.place(guide.resumeButton));
        await(("the pause window to go on Resume " + when).c_str(), box.place(guide.paused), false);
        EXPECT_GT(listen(when), SILENCE) << "the sound after Resume " << when;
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
        fail("The race did not end", screen.screenshot(), {});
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
                fail("No race of " + std::to_string(RACES) +
                         " was won: no free boxes over the results",
                     screen.screenshot(), guide.boxes.picture);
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
    Vec2 size;  ///< The screen's, at which the window opens and the guide played.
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
// closes on them. On the way the focus goes and comes back, and the window takes another shape and
// then its own again; after each, the test looks, listens and clicks. The car drives itself, and
// wins as a rule.
void playFirstRace(int width, int height, Vec2 otherShape, Ending ending) {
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

    // Another program takes the focus: the race holds in the pause window, and is quiet.
    const Letterbox whole = play.letterbox(window);
    screen.focusElsewhere();
    play.awaitIn(whole, "the pause window, when the focus goes", guide.paused);
    EXPECT_LT(play.listen("while the focus is away"), SILENCE) << "the sound while away";
    // The focus comes back: the pause window waits, Resume answers, and the sound is back.
    screen.focus(window);
    // The game hears of the focus a moment after the server gives it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    play.resumeIn(whole, "when the focus is back");

    // The window takes another shape, as a tiling window manager gives it. The picture keeps its
    // own between bars, and its controls answer where they now are.
    screen.click(guide.pauseButton);
    play.await("the pause window, on the pause button", guide.paused);
    screen.resize(window, int(otherShape.x), int(otherShape.y));
    const Letterbox resized = play.letterbox(window);
    play.resumeIn(resized, "in the window's new shape");
    screen.click(resized.place(guide.pauseButton));
    play.awaitIn(resized, "the pause window, on the pause button in the new shape", guide.paused);
    // And its first size again, where the picture fills it.
    screen.resize(window, width, height);
    play.awaitIn(whole, "the pause window, back in the window's first size", guide.paused);
    EXPECT_GT(play.listen("back in the first size"), SILENCE) << "the sound in the first size";

    // The restart key, which answers in the pause window.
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
    playFirstRace(1280, 720, {1000, 700}, Ending::CloseWindow);
}

// A screen this small takes the smaller art, and draws so quickly that a program which ran ahead of
// the clock would finish its race well before the wall's time.
TEST(ShippedGame, AFirstRaceAt4By3IsKeptWhenTheProgramIsTerminated) {
    playFirstRace(800, 600, {640, 420}, Ending::Terminate);
}
