/*
 * Sets up the folders and the random seed, builds the backend, the app and the game on one
 * another, and runs the app; a standard exception is reported and gives a failure code.
 */
#include <cstdlib>
#include <exception>
#include <random>

#include "engine/app/App.h"
#include "engine/app/AppFolder.h"
#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "engine/app/Store.h"
#include "engine/backends/desktop/DesktopBackend.h"
#include "game/Main.h"

namespace {

constexpr const char* TITLE = "The Quendry";

void play() {
    const std::string saves = DesktopBackend::saveFolder("quendry");
    if (saves.empty()) Log::warn("There is no folder for saves, so progress will not be kept");
    Store::setFolder(saves);
    AppFolder::setRoot(DesktopBackend::executableFolder() + "app");
    Random::seed(std::random_device{}());

    DesktopBackend backend(TITLE);
    App app(backend);
    Main game(app);
    app.run();
}

}  // namespace

int main() {
    try {
        play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Unwinding has already destroyed the game, the app and the backend, so only static calls
        // are used here. Saves are flushed before the error is shown.
        Store::flushAll();
        Log::warn(error.what());
        DesktopBackend::showError(TITLE, error.what());
        return EXIT_FAILURE;
    }
}
