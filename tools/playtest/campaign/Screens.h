#pragma once

#include <functional>
#include <string>

#include "playtest/race/Races.h"

/// Finds its way through the game's screens by touches alone. A screen that does not answer as a
/// player would expect makes it throw.
class Screens {
public:
    explicit Screens(Player& game) : game(game) {}

    /// Collects the day's prizes and taps Play. That leads to the garage, or, the very first time,
    /// to the loading of level 1: then it gives true.
    bool enter();

    // In the garage.
    void buyCar(int id);
    void buyUpgrade(int upgradeId);

    /// From the garage to the loading screen, by way of the level map. On that, `button` is tapped:
    /// "race_btn" for the newest level, "quick_btn" or "bonus_btn".
    void chooseRace(const std::string& button);

    /// From the loading screen, through the race and its results, to the garage.
    RaceOutcome race();

    /// From the loading screen into the race, and out of it by the pause window, to the garage.
    void quitRace();

private:
    void await(const std::string& what, const std::function<bool()>& condition);
    void tapWhenReady(const std::string& name);
    void awaitGarage();
    void collectPrizes();
    void closeShop();

    Player& game;
};
