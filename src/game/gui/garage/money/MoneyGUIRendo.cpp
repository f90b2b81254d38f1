/*
 * Builds the offers window, in which two tabs share one area for tiles. Each page joins a list of
 * offers to its tab and to a sprite of tiles that is made on the first visit. The constructor
 * opens neither page, so the owner must call one of the two show methods to fill the window.
 * Touches on a tile or on the cross are only reported, through `buySignal` and `closeSignal`.
 */
#include "game/gui/garage/money/MoneyGUIRendo.h"

#include "game/gui/Widgets.h"
#include "game/gui/garage/money/CurrencyOffers.h"
#include "game/gui/garage/money/OfferTile.h"

namespace {
constexpr Rect WINDOW{-255, -214, 510, 428};
constexpr double TITLE_BAND = 58;
constexpr double FOOT_BAND = 16;
constexpr Rect FIRST_TAB{WINDOW.x + 20, WINDOW.y + 8, OfferTile::WIDTH, 42};
constexpr double TILES_TOP = WINDOW.y + TITLE_BAND + 16;
constexpr double GAP = 7;
constexpr int TILES_A_ROW = 3;

// Tabs and tiles share these columns, 159 apart: -235, -76 and 83. The third ends at 235, which
// leaves the same margin of 20 on the right as on the left.
double columnX(int column) {
    return FIRST_TAB.x + column * (OfferTile::WIDTH + GAP);
}
}  // namespace

MoneyGUIRendo::MoneyGUIRendo(const AssetManager& theAssets) : assets(theAssets) {
    Widgets::dimmer(*this);
    Widgets::window(*this, assets, WINDOW, TITLE_BAND, FOOT_BAND);
    const auto hoard = Widgets::picture(*this, assets, "hoard", {});
    hoard->setY(WINDOW.bottom() - FOOT_BAND - 3 - hoard->height() / 2);

    // The page holds a span, not a copy; that works because the offer lists are namespace
    // constants that live as long as the program.
    diamonds = {CurrencyOffers::DIAMOND_OFFERS, addTab(0, "diamonds_tab", "diamond_icon"), nullptr};
    bucks = {CurrencyOffers::BUCK_OFFERS, addTab(1, "bucks_tab", "coin_icon"), nullptr};
    diamonds.tab->onTouchBegan({this, &MoneyGUIRendo::showAddDiamondsScreen});
    bucks.tab->onTouchBegan({this, &MoneyGUIRendo::showAddBucksScreen});
    Widgets::picture(*this, assets, "x_btn", {WINDOW.right() - 34, FIRST_TAB.center().y})
        ->onTouchBegan({this, [this] { closeSignal.notify(); }});
}

std::shared_ptr<Sprite> MoneyGUIRendo::addTab(int position, const std::string& name,
                                              const std::string& icon) {
    auto tab = add<Sprite>();
    tab->setName(name);
    tab->setPosition(columnX(position), FIRST_TAB.y);
    const Rect area{0, 0, FIRST_TAB.width, FIRST_TAB.height};
    Widgets::drawFrame(tab->add<Shape>()->graphics(),
                       GradientTextures::frame(GradientTextures::GREEN, OfferTile::HEIGHT),
                       GradientTextures::background(36), area, 3);
    Widgets::label(*tab, {0, 0, area.center().x + 2, area.height}, "Buy",
                   AssetsData::DEFAULT_FONT_SIZE, AssetsData::FONT_GREEN_COLOR, HAlign::Right);
    Widgets::picture(*tab, assets, icon, {area.center().x + 22, area.center().y});
    return tab;
}

void MoneyGUIRendo::buildTiles(Page& page) {
    page.tiles = add<Sprite>();
    for (int i = 0; i < std::ssize(page.offers); ++i) {
        const InAppVO& offer = page.offers[i];
        const int row = i / TILES_A_ROW;
        const auto tile = page.tiles->add<OfferTile>(assets, offer, i);
        // Three offers fill row 0; a fourth would open row 1, 169 lower.
        tile->setPosition(columnX(i % TILES_A_ROW), TILES_TOP + row * (OfferTile::HEIGHT + GAP));
        // The lambda captures the offer by value, so it doesn't depend on the loop's reference.
        tile->onTouchBegan({this, [this, offer] { buySignal.dispatch(offer); }});
    }
}

void MoneyGUIRendo::show(Page& page, Page& other) {
    Widgets::setGrey(*page.tab, false);
    Widgets::setGrey(*other.tab, true);
    // Built once and afterwards only hidden or shown, so changing tabs back and forth makes no new
    // tiles.
    if (!page.tiles) buildTiles(page);
    page.tiles->setVisible(true);
    // The other page has no tiles yet if it was never opened.
    if (other.tiles) other.tiles->setVisible(false);
}
