/*
 * Compares today's day number with the stored one to continue, restart or leave alone the count of
 * days.
 */
#include "game/DailyStreak.h"

#include <algorithm>

#include "engine/app/Clock.h"
#include "game/data/SavesConfig.h"
#include "game/gui/daily/DailyPrizeGUI.h"
#include "utils/MyMath.h"
#include "utils/save/SaveLocalUtil.h"

DailyStreak DailyStreak::check(SaveLocalUtil& saves) {
    constexpr double DAY_MS = 86'400'000;
    constexpr int LAST_DAY = DailyPrizeGUI::PRIZE_COUNT;

    // Rounding gives a whole day number, so the comparisons below work in whole days.
    const double today = MyMath::round(Clock::localMidnightMs() / DAY_MS);
    const std::optional<double> last = saves.getValue(SavesConfig::LAST_DATE).number();
    if (last && *last >= today) return {};

    // With 100 stored, day 101 continues the count and day 102 starts again at 1.
    const bool unbroken = last && today - *last <= 1;
    const int before = unbroken ? saves.getInt(SavesConfig::CURRENT_DAY, 0, 0, LAST_DAY) : 0;
    const int day = std::min(before + 1, LAST_DAY);
    saves.saveValue(SavesConfig::LAST_DATE, today, false);
    saves.saveValue(SavesConfig::CURRENT_DAY, day);
    return {day, !last};
}
