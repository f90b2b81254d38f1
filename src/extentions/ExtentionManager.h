#pragma once

/// Starts the device services, each once in a run.
class ExtentionManager {
public:
    /// All but the game service; for the first entry into the garage.
    static void initExtentions();
    /// The game service with its sign-in; for the first showing of the menu.
    static void initGamesExtentions();

    static inline bool inited = false;

private:
    static inline bool initedGames = false;
};
