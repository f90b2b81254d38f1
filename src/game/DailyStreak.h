#pragma once

class SaveLocalUtil;

/// Counts the days in a row on which the game was started.
struct DailyStreak {
    /// Counts today, unless it has been counted, and writes the store.
    static DailyStreak check(SaveLocalUtil& saves);

    int day = 0;             ///< The prize that is due, from 1; 0 for none.
    bool firstEver = false;  ///< No day was ever counted before.
};
