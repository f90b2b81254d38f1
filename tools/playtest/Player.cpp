/*
 * Takes the simulated game from screen to screen by running frames until a condition holds, and
 * starts functions in forked children so that each can have a game of its own.
 */
#include "playtest/Player.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

#include "engine/app/Log.h"
#include "game/GameManager.h"
#include "game/GameRoot.h"
#include "game/gui/GUIPreloader.h"
#include "game/states/GarageState.h"

void Player::boot() {
    waitUntil([this] { return find<GameRoot>()->gameManager != nullptr; });
    waitForScreen();
}

void Player::openGarage() {
    manager().setState(*manager().garageState);
    wait(1);
}

void Player::waitForScreen() {
    if (!waitUntil([] { return !GUIPreloader::instance().onStage(); })) {
        throw std::runtime_error("The loading cover does not go");
    }
}

void Player::openLevelMap() {
    manager().setState(*manager().garageState);
    // `waitForScreen` returns at once if the cover is not on the stage, so a few frames pass first
    // to let it appear.
    frames(3);
    waitForScreen();
    manager().garageState->raceSignal.notify();
    waitForScreen();
    frames(3);
}

GameManager& Player::manager() {
    const auto* root = dynamic_cast<GameRoot*>(stage().children().front().get());
    if (!root || !root->gameManager) throw std::logic_error("The game has not started yet");
    return *root->gameManager;
}

pid_t startProcess(const std::function<int()>& run) {
    // Output still buffered would be copied into the child by the fork and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("Cannot start a process");
    if (child == 0) {
        // Stays 1 if `run` throws.
        int status = 1;
        try {
            status = run();
        } catch (const std::exception& error) {
            Log::warn(error.what());
        }
        // The parent's objects are not the child's to destroy.
        std::fflush(nullptr);
        // `_exit` does not flush, hence the call before it. Only the low eight bits of the status
        // reach the parent.
        _exit(status);
    }
    return child;
}

int inOwnProcess(const std::function<int()>& run) {
    int status = 0;
    waitpid(startProcess(run), &status, 0);
    // A child ended by signal 11 gives 139.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
