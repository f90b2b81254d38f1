#pragma once

#include "engine/display/Sprite.h"

/// The daily bonus: the six days of the streak as cards. Any tap collects the current one.
class DailyPrizeGUI : public Sprite {
public:
    static constexpr int PRIZE_COUNT = 6;

    /// `day` counts from 1.
    explicit DailyPrizeGUI(int day);

    void dispose() override;

    /// Sent with the window, the day's diamonds, and whether the free boxes follow.
    Signal<DailyPrizeGUI*, int, bool> closeSignal;

private:
    void build(int day);

    int prize = 0;
    bool roulette = false;
};
