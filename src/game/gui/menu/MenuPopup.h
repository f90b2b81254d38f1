#pragma once

#include <string_view>

#include "engine/display/Sprite.h"

class AssetManager;

/// A titled panel around its origin, over the dimmed menu.
class MenuPopup : public Sprite {
public:
    void dispose() override;

    /// A touch began on the cross or beside the panel.
    Signal<> closeSignal;

protected:
    static constexpr double TITLE_BAND = 50;

    MenuPopup(const AssetManager& assets, Vec2 size, std::string_view title);
};
