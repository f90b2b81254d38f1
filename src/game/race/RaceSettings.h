#pragma once

#include "game/race/creator/LevelSettings.h"

/// The level settings that the race controller reads at each start.
struct RaceSettings {
    void parse(const LevelSettings& settings) {
        countdown = settings.countdown;
        useBoosters = settings.useBoosters;
    }

    double countdown = 0;  ///< Seconds until the cars drive; the race controller counts it down.
    bool useBoosters = false;
};
