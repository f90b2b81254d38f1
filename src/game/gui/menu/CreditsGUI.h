#pragma once

#include "game/gui/menu/MenuPopup.h"

/// Who made the game.
class CreditsGUI : public MenuPopup {
public:
    explicit CreditsGUI(const AssetManager& assets);
};
