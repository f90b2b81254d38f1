#pragma once

#include "game/data/car/CarUpgrades.h"

class Value;

/// The saved record of one car.
struct CarInventory {
    /// Whatever is wrong in a stored record reads as its default or its nearest legal value.
    static CarInventory fromRecord(int id, const Value& record);
    Value toRecord() const;

    int id = 0;
    bool owned = false;
    CarUpgrades upgrades;
};
