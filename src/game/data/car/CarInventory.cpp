/*
 * Converts a car's saved record to and from a Value. Levels are stored under the names in
 * CarsData::UPGRADES_KEYS, so renaming a key there would drop the levels already saved under it.
 */
#include "game/data/car/CarInventory.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/formats/Value.h"
#include "game/data/car/CarsData.h"

CarInventory CarInventory::fromRecord(int id, const Value& record) {
    CarInventory car{id, record["owned"].boolean().value_or(false)};
    const auto& keys = CarsData::UPGRADES_KEYS;
    for (const auto& [key, level] : record["upgrades"].members()) {
        const auto known = std::find(keys.begin(), keys.end(), key);
        if (known == keys.end()) {
            Log::warn("CarInventory::CarInventory>>ERROR", "unknown upgrade", key);
            continue;
        }
        // The key's position is the upgrade id, so "boost" sets level 2 of the table. A stored 12
        // becomes 10, and -1 becomes 0.
        car.upgrades.level(static_cast<int>(known - keys.begin())) =
            std::clamp(level.integer().value_or(0), 0, CarUpgrades::HIGHEST_LEVEL);
    }
    return car;
}

Value CarInventory::toRecord() const {
    Value levels;
    for (int upgId = 0; upgId < CarUpgrades::COUNT; ++upgId) {
        levels.set(CarsData::UPGRADES_KEYS[upgId], upgrades.level(upgId));
    }
    // The id is written too, but fromRecord takes it from its argument and not from the record.
    return Value::object({{"id", id}, {"owned", owned}, {"upgrades", levels}});
}
