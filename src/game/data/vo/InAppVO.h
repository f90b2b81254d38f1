#pragma once

#include <string>

/// One offer of currency.
struct InAppVO {
    // What is given.
    static constexpr int BUCKS = 0;
    static constexpr int DIAMONDS = 1;
    // How it is paid.
    static constexpr int PRICE_DIAMONDS = 1;
    static constexpr int PRICE_VIDEO = 3;

    int type = BUCKS;
    int amount = 0;
    int priceType = PRICE_DIAMONDS;
    std::string price;  ///< The number of diamonds; empty for a video.

    bool operator==(const InAppVO&) const = default;
};
