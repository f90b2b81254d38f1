/*
 * Finds the car's zone by position and, when it changes, switches the old items off before the new
 * ones on.
 */
#include "game/race/ZoneTracker.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "game/race/RaceValues.h"
#include "interfaces/IActivatable.h"

void ZoneTracker::update(double carX) {
    const auto& zones = RaceValues::zones;
    const auto ahead = std::ranges::find_if(zones, [&](const auto& zone) { return zone.x > carX; });
    // Needs zones in ascending x. With zones at 100, 500 and 900, a car at 600 is in zone 1, and
    // one at 50 or 950 in none.
    const int zone = ahead == zones.end() ? -1 : static_cast<int>(ahead - zones.begin()) - 1;
    if (zone == current) return;
    Log::debug("RaceState::update>>change zone");
    if (current >= 0) {
        for (const auto& item : zones[current].items) item->deactivate();
    }
    current = zone;
    if (current >= 0) {
        for (const auto& item : zones[current].items) item->activate();
    }
}
