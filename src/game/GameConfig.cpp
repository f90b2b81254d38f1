/*
 * Derives the stage's width, layout shift and art quality from the screen, and passes on the sound
 * switch.
 */
#include "game/GameConfig.h"

#include <cmath>

#include "game/sounds/MenuSounds.h"
#include "game/sounds/RaceSounds.h"

namespace {
constexpr int TALLEST_LOW_QUALITY_SCREEN = 640;
}  // namespace

void GameConfig::fitScreen(int width, int height) {
    // A screen of 1136 by 640 gives a scale of 1.33, a stage 852 wide and a shift of 106.
    scaleAspect = height / GAME_H;
    GAME_W = std::floor(width * GAME_H / height);
    GUI_DX = (GAME_W - LAYOUT_W) / 2;
    lowQuality = height <= TALLEST_LOW_QUALITY_SCREEN;
    artType = lowQuality ? "sd" : "h960";
    scaleFactor = lowQuality ? 1 : 2;
}
void GameConfig::setSfx(bool on) {
    soundOn = on;
    RaceSounds::instance().setSfx(on);
    MenuSounds::instance().setSfx(on);
    GameSounds::updateGlobalSFX();
}
