/*
 * Lays out the bonus popup, with the reward on the left and a video offer on the right. It grants
 * nothing and doesn't remove itself: the owner must answer `buySignal` and `closeSignal`.
 */
#include "game/gui/garage/popups/AdRewardMsg.h"

#include "game/gui/Widgets.h"
#include "game/gui/garage/money/CurrencyOffers.h"
#include "game/gui/garage/money/OfferTile.h"

namespace {
constexpr Rect WINDOW{-194, -144, 388, 288};
constexpr double TITLE_BAND = 46;
constexpr double FOOT_BAND = 38;
constexpr double TILES_TOP = -66;
constexpr double TILE_X = 14;
}  // namespace

AdRewardMsg::AdRewardMsg(const AssetManager& assets) {
    Widgets::dimmer(*this, 0.5);
    Widgets::panel(*this, assets, WINDOW, TITLE_BAND, FOOT_BAND);

    // Position 0 below matches this first offer and selects the picture "d0".
    const InAppVO& offer = CurrencyOffers::DIAMOND_OFFERS.front();
    const auto video = add<OfferTile>(assets, offer, 0);
    video->setPosition(TILE_X, TILES_TOP);
    video->onTouchBegan({this, [this, offer] { buySignal.dispatch(offer); }});

    const auto reward = add<OfferTile>(assets, GradientTextures::GREEN, "ad0");
    // Mirrors the video tile about the centre: this one spans -166 to -14, the other 14 to 166.
    reward->setPosition(-TILE_X - OfferTile::WIDTH, TILES_TOP);
    reward->addCaption(OfferTile::CAPTION, "for watching ads", 18, true);

    Widgets::label(*this, {WINDOW.x, WINDOW.y, WINDOW.width, TITLE_BAND - 2}, "Bonus", 34,
                   AssetsData::FONT_LC_COLOR);
    // The box is 180 wide from 0, so its middle, 90, is also the middle of the video tile.
    Widgets::label(*this, {0, TILES_TOP - 31, OfferTile::WIDTH + 2 * TILE_X, 28}, "more diamonds");
    Widgets::label(*this, {WINDOW.x, WINDOW.bottom() - FOOT_BAND, WINDOW.width, FOOT_BAND - 2},
                   "Tap to receive and close");
    onTouchBegan({this, [this] { closeSignal.notify(); }});
}
