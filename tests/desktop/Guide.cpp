/*
 * Playing the game once through its first race, the constructor notes where each control is and
 * what each screen looks like. Walk holds the player and turns the game's objects into screen
 * positions and pictures. The steps depend on their order: each thing is recorded while its screen
 * is up, before the tap that leaves it. A screen that does not come in time ends the guide with an
 * exception, so a finished Guide has been through all of them.
 */
#include "desktop/Guide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "BuildSettings.h"
#include "engine/display/TextField.h"
#include "game/GameManager.h"
#include "game/gui/HintGUI.h"
#include "game/gui/ingame/LevelCompleteGUI.h"
#include "game/gui/ingame/LightsGUIRendo.h"
#include "game/gui/ingame/PauseGUIRendo.h"
#include "game/gui/roulette/RouletteGUIRnedo.h"
#include "game/gui/roulette/RouletteItemGUIRnedo.h"
#include "game/race/RaceValues.h"
#include "game/race/car/RaceCars.h"
#include "game/states/RaceState.h"
#include "playtest/Player.h"

namespace {

constexpr double PATIENCE = 60;  // seconds of game time
constexpr double RACE_PATIENCE = 200;

// Each hint holds the race until its control is touched.
const std::map<int, const char*> HINT_CONTROLS{{HintGUI::ITEM, "use_item_btn"},
                                               {HintGUI::FLIP, "front_tilt_btn"},
                                               {HintGUI::BRAKE, "brake_btn"},
                                               {HintGUI::BOOSTER, "boost_booster"},
                                               {HintGUI::JUMP, "jump_btn"}};

// The middle of an object, where the game's animations of its edges do not reach.
Rect core(const Rect& bounds, double share = 0.5) {
    // What is cut off is shared equally between opposite sides: of a width of 100, a share of 0.5
    // keeps the 50 from 25 to 75.
    return {bounds.x + bounds.width * (1 - share) / 2, bounds.y + bounds.height * (1 - share) / 2,
            bounds.width * share, bounds.height * share};
}

class Walk {
public:
    Walk(int width, int height) : game({.size = {width, height}}) {}

    // Lets the game run until the condition holds. When the time runs out it throws, so the code
    // after a call can rely on the condition having been met.
    void await(const char* what, const std::function<bool()>& condition,
               double seconds = PATIENCE) {
        if (!game.waitUntil(condition, seconds))
            throw std::runtime_error(std::string("No ") + what);
    }

    Rect onScreen(const DisplayObject& object) {
        return game.stage().screenMatrix().apply(object.globalBounds());
    }
    /// Where the text itself is drawn, which can be much less than its field.
    Rect letters(TextField& text) {
        return game.stage().screenMatrix().apply(text.globalMatrix().apply(text.textBounds()));
    }
    // The screenshot is of the whole screen and the region marks the part that counts, so the
    // picture can later be laid over another screen without moving it.
    ScreenPicture picture(const DisplayObject& object, double share = 0.5) {
        return {game.screenshot(), core(onScreen(object), share)};
    }
    // The object must be on the stage, since what is found is used unchecked.
    ScreenPicture picture(const char* name) { return picture(*game.find(name)); }

    Player game;
};

}  // namespace

double ScreenPicture::distance(const Bitmap& screen) const {
    // The region is cut to what both pictures have, so neither is read outside its pixels.
    const int left = std::max(0, int(region.x));
    const int top = std::max(0, int(region.y));
    const int right = std::min({picture.width, screen.width, int(region.right())});
    const int bottom = std::min({picture.height, screen.height, int(region.bottom())});
    double sum = 0;
    long count = 0;
    // Every second pixel of every second row is compared, a quarter of the region.
    for (int y = top; y < bottom; y += 2) {
        for (int x = left; x < right; x += 2) {
            for (int channel = 0; channel < 3; ++channel) {
                sum += std::abs(int(picture.at(x, y)[channel]) - int(screen.at(x, y)[channel]));
            }
            count += 3;
        }
    }
    // A region with nothing to compare counts as wholly different, so that a missing picture
    // cannot pass for a match.
    return count ? sum / double(count) : 255;
}

Guide::Guide(int width, int height) {
    Walk walk(width, height);
    Player& game = walk.game;
    game.boot();
    playButton = walk.onScreen(*game.find("play_btn")).center();
    menu = walk.picture("play_btn");

    game.tap("play_btn");
    walk.await("loading screen", [&] { return game.findText("Tap to start race"); });
    TextField& text = *game.findText("Tap to start race");
    startText = walk.letters(text).center();
    loaded = {game.screenshot(), core(walk.letters(text), 0.9)};

    game.tap(text);
    // Counts the frames from the tap that starts the race, and goes on through the countdown into
    // the race itself.
    int frames = 0;
    while (!game.find("green_mid")) {
        // A hint would hold the race and the lights would not come, so it ends the wait at once.
        if (game.find<HintGUI>() || ++frames > PATIENCE * BuildSettings::FRAME_RATE)
            throw std::runtime_error("No green light");
        game.frames(1);
    }
    green = walk.picture("green_mid");
    // The lights stay a while on green, and then slide away.
    const double greenY = walk.onScreen(*game.find("green_mid")).y;
    // The lights leave upwards, so a smaller y means that they have set off. The one pixel keeps a
    // tiny shift from counting as that.
    while (game.find("green_mid") && walk.onScreen(*game.find("green_mid")).y > greenY - 1) {
        if (++frames > PATIENCE * BuildSettings::FRAME_RATE)
            throw std::runtime_error("The lights stay");
        game.frames(1);
    }
    countdownSeconds = double(frames) / BuildSettings::FRAME_RATE;
    // The frames that pass in this wait and until the pause are not counted, which is why the race
    // time comes out a little short.
    walk.await("the lights to go", [&] { return !game.find<LightsGUIRendo>(); });
    pauseButton = walk.onScreen(*game.find("pause_btn")).center();
    racing = walk.picture("pause_btn");

    game.tap("pause_btn");
    walk.await("pause window", [&] { return game.find<PauseGUIRendo>(); });
    game.wait(1);
    paused = walk.picture(*game.find<PauseGUIRendo>(), 0.6);
    resumeButton = walk.onScreen(*game.find("resume_btn")).center();
    game.tap("resume_btn");

    const PlayerCar& car = *RaceCars::instance().car;
    const RaceState& race = *game.manager().raceState;
    // The condition also does the playing: it answers each hint that it meets and counts the
    // frames. The count is right only as long as it is asked once a frame.
    walk.await(
        "finish",
        [&] {
            if (const HintGUI* hint = game.find<HintGUI>()) {
                // An empty picture marks the first hint. The picture and the list of all controls
                // are taken then and not again.
                if (hinting.picture.width == 0) {
                    hinting = walk.picture("pause_btn");
                    for (const auto& [id, name] : HINT_CONTROLS) {
                        // A control that is not on the stage is left out, so the list can be
                        // shorter than the table.
                        if (const DisplayObject* control = game.find(name)) {
                            anyHintControl.push_back(walk.onScreen(*control).center());
                        }
                    }
                    // Halfway between the screen's corner and the middle of the hint: a hint
                    // centred at (400, 300) gives (200, 150).
                    anyHintControl.push_back(walk.onScreen(*hint).center() / 2);
                }
                const auto control = HINT_CONTROLS.find(hint->id);
                const DisplayObject* answer =
                    control == HINT_CONTROLS.end() ? hint : game.find(control->second);
                // A hint without a control of its own, or whose control is not found, is tapped
                // itself.
                const DisplayObject& touched = answer ? *answer : *hint;
                hintControls.push_back(walk.onScreen(touched).center());
                game.tap(touched);
            }
            // Frames in which the race is held do not count as race time.
            if (!race.paused()) ++frames;
            return car.finished;
        },
        RACE_PATIENCE);
    raceSeconds = double(frames) / BuildSettings::FRAME_RATE;
    walk.await("results", [&] { return game.find<LevelCompleteGUI>(); });
    game.wait(3);
    auto* won = game.find<RouletteGUIRnedo>();
    if (!won) {
        throw std::runtime_error("The guide's race was not won: place " +
                                 std::to_string(RaceValues::place));
    }
    // Taken before the taps below, which open a box and then close the window.
    boxes = walk.picture(*won, 0.6);
    // A box, and then the window, which closes; a lost race shows the results without them.
    game.tap(*game.find<RouletteItemGUIRnedo>());
    game.wait(2);
    game.tap(*won);
    walk.await("the boxes to close", [&] { return !game.find<RouletteGUIRnedo>(); });
    game.wait(3);
    // Its title and its button, which are the same in any place; the rows are not.
    results = {game.screenshot(), core(walk.letters(*game.findText("Complete")), 0.9)};
    resultsButton = walk.picture("next_btn");
    const DisplayObject* restart = game.find("restart_btn");
    if (!restart) throw std::runtime_error("No Restart button on the results");
    restartButton = walk.onScreen(*restart).center();
}
