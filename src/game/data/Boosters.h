#pragma once

#include <array>

/// The three boosters that the player can buy for a race. The tables are indexed by booster id.
struct Boosters {
    static constexpr int BOOST_ID = 0;
    static constexpr int COIN_X2_ID = 1;
    static constexpr int MAGNET_ID = 2;
    static constexpr int COUNT = 3;

    /// In diamonds.
    static constexpr std::array<int, COUNT> PRICES{5, 5, 5};
    /// Seconds of nitro, the coin multiplier and the magnet's radius; tuned at start.
    static inline std::array<double, COUNT> VALUES{5, 2, 240};
    static constexpr std::array<const char*, COUNT> LABELS{"Initial 5 sec. nitro",
                                                           "Coin x2 multiplier", "Coin magnet"};
    static constexpr std::array<const char*, COUNT> ICONS{"boost_booster", "coinx2_booster",
                                                          "magnet_booster"};

    /// The boosters used for the coming race.
    static inline std::array<bool, COUNT> current{};
};
