#pragma once

#include <array>
#include <string>

#include "game/data/car/CarUpgrades.h"

/// One car of the catalogue.
struct CarData {
    /// What the car offers of one upgrade.
    struct Upgrade {
        int price = 0;        ///< Bucks for each level.
        int count = 0;        ///< The highest level.
        double parrot = 0;    ///< The stat that the garage draws, 0 to 100.
        bool canBuy = false;  ///< The next level is affordable.
    };

    int id = 0;
    std::string name;
    int price = 0;  ///< Bucks, paid together with the diamonds.
    int diamonds = 0;
    std::array<Upgrade, CarUpgrades::COUNT> upgrades{};  ///< By upgrade id.
    bool canBuy = false;                                 ///< Not owned, and affordable.
    int special = 0;                                     ///< 1: a social-network post unlocks it.
    std::string info;                                    ///< Shown for a special car.
};
