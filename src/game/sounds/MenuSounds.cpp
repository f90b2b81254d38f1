/*
 * Fills the menu's shared bank, starts its looping music and applies the sound setting; release
 * drops the track before the base class empties the bank.
 */
#include "game/sounds/MenuSounds.h"

#include "game/GameConfig.h"

MenuSounds& MenuSounds::instance() {
    static MenuSounds bank;
    return bank;
}

void MenuSounds::init(AssetManager& assets) {
    GameSounds::init(assets);
    // A track already held is not started again by a repeated init.
    if (!track) track = startTrack("menu_track");
    setSfx(GameConfig::sfx());
}

void MenuSounds::release() {
    track = nullptr;
    GameSounds::release();
}
