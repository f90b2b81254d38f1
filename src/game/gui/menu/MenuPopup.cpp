/*
 * Lays a dimmer, a panel, a title and a cross over each other, and sends closeSignal for a touch
 * on the dimmer or the cross. The popup never removes itself; that is left to whoever listens.
 */
#include "game/gui/menu/MenuPopup.h"

#include "game/GameConfig.h"
#include "game/gui/Widgets.h"

namespace {
constexpr double TITLE_SIZE = 34;
constexpr double CROSS_INSET = 4;
constexpr double CROSS_TOP_MARGIN = 22;  // from its centre to the top of the screen, at least
}  // namespace

MenuPopup::MenuPopup(const AssetManager& assets, Vec2 size, std::string_view title) {
    const Callback<const Touch&> close{this, [this] { closeSignal.notify(); }};
    const Rect area{-size.x / 2, -size.y / 2, size.x, size.y};
    Widgets::dimmer(*this)->onTouchBegan(close);
    Widgets::panel(*this, assets, area, TITLE_BAND, 0);
    Widgets::label(*this, {area.x, area.y, area.width, TITLE_BAND}, title, TITLE_SIZE,
                   AssetsData::FONT_LC_COLOR);

    // Keeps the cross on the screen for tall panels: with a height of 460 on a screen of 480, -226
    // becomes -218.
    const Vec2 corner{area.right() - CROSS_INSET,
                      std::max(area.y + CROSS_INSET, CROSS_TOP_MARGIN - GameConfig::GAME_H / 2)};
    Widgets::picture(*this, assets, "x_btn", corner)->onTouchBegan(close);
}

void MenuPopup::dispose() {
    closeSignal.removeAll();
    Sprite::dispose();
}
