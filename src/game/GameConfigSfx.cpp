/*
 * Stores the sound switch, then hands it to both banks before the global update.
 */
#include "game/GameConfig.h"
#include "game/sounds/MenuSounds.h"
#include "game/sounds/RaceSounds.h"

void GameConfig::setSfx(bool on) {
    soundOn = on;
    RaceSounds::instance().setSfx(on);
    MenuSounds::instance().setSfx(on);
    GameSounds::updateGlobalSFX();
}
