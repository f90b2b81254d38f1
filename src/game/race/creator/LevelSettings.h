#pragma once

#include <optional>
#include <string>

/// The "settings" of a level file, with the values that hold where a key is absent.
struct LevelSettings {
    int theme = 0;
    double gravityY = 0;
    double timelimit = 0;  ///< Seconds; 0 for none.
    double countdown = 0;  ///< Seconds; 0 for none.
    bool useBoosters = false;
    bool smartBot = false;
    int bonus = 0;
    bool useStunts = false;  ///< Checked, but of no effect: flips count on every level.
    bool unlimBoost = false;
    bool autoBoost = false;
    bool disableAccel = false;
    double boostMult = 1;
    bool brake = false;
    int mission1Type = 0;
    int mission1Prize = 0;
    double mission1Value = 0;
    int mission2Type = 0;
    int mission2Prize = 0;
    double mission2Value = 0;
    std::optional<std::string> prizes;  ///< Place prizes, separated by commas.
};
