/*
 * Draws one booster's tile: ground, icon, stock and, if checkable, a hidden check mark.
 */
#include "game/gui/ingame/booster/BoosterBuyItemRendo.h"

#include "game/data/Inventory.h"
#include "game/gui/ingame/HudArt.h"

namespace ingame {
namespace {
constexpr double RADIUS = 6;
}

BoosterBuyItemRendo::BoosterBuyItemRendo(int id, bool checkable) : id(id) {
    Graphics& ground = add<Shape>()->graphics();
    ground.beginFill(AssetsData::ITEM_BG_COLOR, AssetsData::ITEM_BG_ALPHA);
    ground.drawRoundRect(0, 0, WIDTH, HEIGHT, RADIUS);
    ground.endFill();
    Widgets::picture(*this, HudArt::assets(), Boosters::ICONS[id], {26, HEIGHT / 2});
    count = Widgets::label(*this, {49, 12, 38, 30}, "");
    if (checkable) {
        // Without `checkable` this stays null, and check then only blocks touches and refreshes
        // the count.
        checker = HudArt::image(*this, "checked", {WIDTH / 2, HEIGHT / 2});
        checker->setVisible(false);
    }
    update();
}

void BoosterBuyItemRendo::update() {
    count->setText("x" + std::to_string(Inventory::instance().boosters[id]));
}

void BoosterBuyItemRendo::check(bool value) {
    if (checker) checker->setVisible(value);
    // Passing false hides the mark but does not make the tile touchable again.
    if (value) setTouchable(false);
    // Taking a booster changes the stock, so the count is read again.
    update();
}

void BoosterBuyItemRendo::mark() {
    // Each call adds another frame, and nothing here removes it.
    DisplayFactory::drawRect(add<Shape>()->graphics(), WIDTH, HEIGHT, {},
                             AssetsData::FONT_GREEN_COLOR, RADIUS, 0, 0, 2);
}

}  // namespace ingame
