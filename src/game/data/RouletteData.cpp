/*
 * Rebuilds the shared prize list on each call: for map "1" the boost weighs 1 and the rest 0,
 * otherwise all four weigh 0.25.
 */
#include "game/data/RouletteData.h"

void RouletteData::fillItems(std::string_view mapId) {
    constexpr int DIAMONDS_PRIZE = 5;
    const bool firstLevel = mapId == "1";
    const double weight = firstLevel ? 0 : 0.25;
    items = {{BOOSTER_BOOST, 1, firstLevel ? 1 : weight},
             {BOOSTER_MAGNET, 1, weight},
             {BOOSTER_COIN_X2, 1, weight},
             {DIAMOND, DIAMONDS_PRIZE, weight}};
}
