#pragma once

#include <array>

#include "game/data/vo/InAppVO.h"

/// The ways to get more currency, in the order of their tiles.
namespace CurrencyOffers {

inline const std::array DIAMOND_OFFERS{InAppVO{InAppVO::DIAMONDS, 10, InAppVO::PRICE_VIDEO, ""}};

inline const std::array BUCK_OFFERS{
    InAppVO{InAppVO::BUCKS, 1000, InAppVO::PRICE_VIDEO, ""},
    InAppVO{InAppVO::BUCKS, 1000, InAppVO::PRICE_DIAMONDS, "10"},
    InAppVO{InAppVO::BUCKS, 10000, InAppVO::PRICE_DIAMONDS, "100"},
};

}  // namespace CurrencyOffers
