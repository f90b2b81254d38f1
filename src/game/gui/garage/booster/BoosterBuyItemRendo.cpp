/*
 * Draws one booster's tile and writes its stock, read from the shared inventory whenever `update`
 * is called. The tile doesn't watch the inventory, so its owner must call `update` after a change.
 */
#include "game/gui/garage/booster/BoosterBuyItemRendo.h"

#include "game/data/Inventory.h"
#include "game/gui/Widgets.h"

namespace garage {

namespace {
constexpr double ICON_SCALE = 0.66;
}

BoosterBuyItemRendo::BoosterBuyItemRendo(int boosterId, const AssetManager& assets)
    : id(boosterId) {
    setName("booster" + std::to_string(id));
    Widgets::itemPanel(*this, WIDTH, HEIGHT);
    Widgets::picture(*this, assets, Boosters::ICONS.at(id), {17, HEIGHT / 2})->setScale(ICON_SCALE);
    Widgets::picture(*this, assets, "add_g_btn", {WIDTH - 15, HEIGHT / 2});
    count = Widgets::label(*this, {32, 0, 29, HEIGHT}, "", 18);
    // Must follow the creation of `count`, which starts out empty.
    update();
}

void BoosterBuyItemRendo::update() {
    count->setText("x" + std::to_string(Inventory::instance().boosters.at(id)));
}

}  // namespace garage
