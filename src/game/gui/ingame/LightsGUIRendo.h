#pragma once

#include <array>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/display/Tween.h"

/// The start lights: they slide in on red, and out again after green. They move on the race's
/// clock.
class LightsGUIRendo : public Sprite {
public:
    static constexpr double START_Y = -308;

    LightsGUIRendo();

    void show();

    /// `time` is what is left of the countdown.
    void updateTime(double time);

private:
    enum Colour { GREEN, YELLOW, RED, COUNT };

    void light(Colour colour);

    std::array<std::vector<DisplayObjectPtr>, COUNT> LIGHTS;
    Colour lit = RED;
    double targetY;
    Tween tween;
};
