/*
 * Plays the game without a writable save folder and then without a sound device, each in a process
 * of its own. The exit status tells whether the game got far enough, 0 for yes and 2 for no, and
 * the captured error stream must hold a single line.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "bake/TempFolder.h"
#include "engine/app/App.h"
#include "engine/app/AppFolder.h"
#include "engine/app/Store.h"
#include "engine/backends/desktop/DesktopBackend.h"
#include "engine/display/Stage.h"
#include "game/GameData.h"
#include "game/GameRoot.h"
#include "game/Main.h"
#include "playtest/Simulator.h"
#include "playtest/campaign/Screens.h"

namespace {

// Counts the places where the part starts, so passing "\n" gives the number of lines logged.
int linesWith(const std::string& log, const std::string& part) {
    int count = 0;
    for (auto at = log.find(part); at != std::string::npos; at = log.find(part, at + 1)) ++count;
    return count;
}

TEST(ShortOfDevices, WithASaveFolderThatCannotBeWrittenTheGamePlaysAndSaysSoOnce) {
    const bake::TempFolder folder;
    // A plain file in the folder's place makes creating "saves" below it fail whatever rights the
    // user has.
    std::ofstream(folder.path() + "/quendry") << "a file where the folder should be";
    testing::internal::CaptureStderr();
    const int status = inOwnProcess([&] {
        Player game({.saveFolder = folder.path() + "/quendry/saves"});
        Screens screens(game);
        if (screens.enter()) screens.race();
        screens.chooseRace("race_btn");
        screens.race();
        // Level 3 is open only after both races counted, so progress works in memory without a
        // save.
        return GameData::maxLevelId == 3 ? 0 : 2;
    });
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0) << log;
    EXPECT_EQ(linesWith(log, "cannot be saved"), 1) << log;
    // One line in all: the message is not repeated and nothing else is logged.
    EXPECT_EQ(linesWith(log, "\n"), 1) << log;
}

TEST(ShortOfDevices, WithoutASoundDeviceTheDesktopGameStartsSilentAndSaysSoOnce) {
    testing::internal::CaptureStderr();
    const int status = inOwnProcess([] {
        // Set in the child, so the test's own environment stays as it was, and before the backend
        // is built, as SDL reads these when it starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "none_at_all", 1);
        Store::setFolder("");
        AppFolder::setRoot(Simulator::bakedAppFolder());
        DesktopBackend backend("test");
        App app(backend);
        Main game(app);
        const auto started = [&] {
            const auto& children = app.stage().children();
            const auto* root =
                children.empty() ? nullptr : dynamic_cast<GameRoot*>(children[0].get());
            return root && root->gameManager;
        };
        // Gives up after 1200 frames, so a start that hangs ends in status 2.
        for (int frame = 0; frame < 60 * 20 && !started(); ++frame) app.frame();
        // Runs on a little, so that a message repeated on later frames would be counted too.
        for (int frame = 0; frame < 60; ++frame) app.frame();
        return started() ? 0 : 2;
    });
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0) << log;
    EXPECT_EQ(linesWith(log, "No sound device"), 1) << log;
    EXPECT_EQ(linesWith(log, "\n"), 1) << log;
}

}  // namespace
