/*
 * Works out what is left of a bonus level's wait from the saved time of its last race.
 */
#include "game/gui/levelmap/BonusWait.h"

#include "engine/app/Clock.h"
#include "game/GameData.h"
#include "game/data/SavesConfig.h"

std::optional<double> BonusWait::left(int levelId) {
    const auto lastRace =
        GameData::saves->getValue(SavesConfig::LAST_BONUS_DATE + std::to_string(levelId)).number();
    if (!lastRace) return std::nullopt;
    const double since = Clock::epochMs() - *lastRace;
    // No value means no wait; a race one hour ago leaves DAY_MS less an hour.
    if (since > DAY_MS) return std::nullopt;
    return DAY_MS - since;
}
