#pragma once

#include <sys/types.h>

#include "game/Main.h"
#include "playtest/Simulator.h"

class GameManager;

/// The whole game on the simulator, from its start. The game's singletons last for the run, so a
/// process plays once; `inOwnProcess` gives a fresh start.
class Player : public Simulator {
public:
    Player() : Player(Options{}) {}

    /// No frame has run yet, so the backend's date and services can still be set.
    explicit Player(const Options& options) : Simulator(options), game(app) {}

    /// Runs until start-up is over and the cover has gone from the menu.
    void boot();

    /// Goes from any screen to the garage, until its car has slid in.
    void openGarage();

    /// Runs until the cover has faded out; throws if it stays.
    void waitForScreen();

    /// Goes from any screen through the garage to the level map, until that takes touches.
    void openLevelMap();

    /// There once start-up is over.
    GameManager& manager();

private:
    Main game;
};

/// Runs a function in a child process, which must have no game running yet, and gives its result
/// as the exit status: 1 if it threw, and 128 plus the signal if one ended it.
int inOwnProcess(const std::function<int()>& run);

/// Starts such a child and leaves the waiting to the caller.
pid_t startProcess(const std::function<int()>& run);
