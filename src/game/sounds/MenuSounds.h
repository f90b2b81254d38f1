#pragma once

#include "game/sounds/GameSounds.h"

/// The sound bank of the menu, the garage and the level map, which loops the menu music.
class MenuSounds : public GameSounds {
public:
    static MenuSounds& instance();

    void init(AssetManager& assets) override;
    void release() override;

private:
    std::shared_ptr<Snd> track;
};
