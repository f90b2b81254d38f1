#pragma once

#include "game/gui/Widgets.h"

/// One closed box of the free boxes, centred on its origin.
class RouletteItemGUIRnedo : public Sprite {
public:
    explicit RouletteItemGUIRnedo(const AssetManager& assets) {
        Widgets::picture(*this, assets, "box", {});
    }
};
