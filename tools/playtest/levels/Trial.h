#pragma once

#include <cstdint>

#include "playtest/race/Races.h"

/// One race of a map's examination, played from a fresh start of the game.
struct Trial {
    enum class Role {
        Field,      ///< Any car that the map is open to.
        Reference,  ///< The car that the campaign has by then.
        Idle,       ///< The same with no button pressed.
        Underdog,   ///< The car before that one, fully upgraded.
    };

    struct Result {
        bool finished = false;
        double x = 0;  ///< The farthest that the car got.
        double time = 0;
        int place = 0;
        int flips = 0;
        int longFlights = 0;  ///< Those long enough for a flip to count.
        int coins = 0;
        int totalCoins = 0;
        int bucks = 0;
        bool primary = false;
        bool secondary = false;
        double secondaryScore = 0;
        int stuckBot = 0;  ///< The car of a bot that did not finish, or 0.
        double stuckBotX = 0;
    };

    /// Takes a process: see `Player`.
    Result run(Simulator::Options options) const;

    Role role = Role::Field;
    RacePlan plan;
    std::uint64_t seed = 0;  ///< Added to that of the options.
};
