#pragma once

#include <string_view>
#include <vector>

#include "game/data/Boosters.h"
#include "game/data/vo/RouletteItemVO.h"

/// The prize list of the free boxes.
class RouletteData {
public:
    static constexpr int BOOSTER_BOOST = Boosters::BOOST_ID;
    static constexpr int BOOSTER_COIN_X2 = Boosters::COIN_X2_ID;
    static constexpr int BOOSTER_MAGNET = Boosters::MAGNET_ID;
    static constexpr int BUCKS = 3;
    static constexpr int DIAMOND = 4;

    /// Four equally likely prizes; after level "1" the nitro is certain.
    static void fillItems(std::string_view mapId = {});
    static void clear() { items.clear(); }

    static inline std::vector<RouletteItemVO> items;
};
