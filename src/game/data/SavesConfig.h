#pragma once

/// The name of the general store and of its keys.
struct SavesConfig {
    static constexpr const char* SO_NAME = "tq_store";
    // The stores of the editors, which the game does not include.
    static constexpr const char* LEVEL_EDITOR_SO_NAME = "level_editor";
    static constexpr const char* CAR_EDITOR_SO_NAME = "car_editor";

    static constexpr const char* MAX_LEVEL = "max_lvl";
    static constexpr const char* SFX = "sfx";
    /// The day number of the last daily-prize check.
    static constexpr const char* LAST_DATE = "ld";
    /// The daily-prize day, 1 to 6.
    static constexpr const char* CURRENT_DAY = "cd";
    /// Followed by a bonus level's id: its last race, in milliseconds since the epoch.
    static constexpr const char* LAST_BONUS_DATE = "lbd";
    static constexpr const char* PREV_SHARE_REWARD = "psr";
    static constexpr const char* RATED = "rtd";
};
