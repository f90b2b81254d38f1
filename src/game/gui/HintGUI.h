#pragma once

#include "engine/display/Sprite.h"

/// A tutorial hint: a sentence over a darkened screen. Its owner places it at the stage's centre.
class HintGUI : public Sprite {
public:
    static constexpr int ITEM = 0;
    static constexpr int FLIP = 1;
    static constexpr int BRAKE = 2;
    static constexpr int BOOSTER = 3;
    static constexpr int UPGRADE = 4;  ///< The only one that closes itself.
    static constexpr int BONUS = 5;
    static constexpr int ACCEL = 6;
    static constexpr int JUMP = 7;

    explicit HintGUI(int hintId);

    const int id;
};
