#pragma once

#include <array>
#include <string_view>

#include "game/race/item/ItemsData.h"

/// The chances of the items in an item box.
class ItemWeights {
public:
    /// Weights by item id, separated by commas; equal ones for an empty text. A weight that is
    /// missing, negative or no number counts as 0.
    explicit ItemWeights(std::string_view text = {});

    /// The item that a number in [0, 1) draws; the bolt, which no car takes, when there is none.
    /// The shield cannot be left out of a box that holds nothing else.
    int pick(double random, bool withoutShield) const;

private:
    std::array<double, ItemsData::COUNT> probablies{};
};
