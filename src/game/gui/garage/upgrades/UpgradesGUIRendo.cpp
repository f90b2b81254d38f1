/*
 * Stacks one row per upgrade on a tiled panel and fills the rows from a car's record and the
 * player's inventory. A touch on a row is only reported through upgradeTouchSignal; nothing here
 * raises a level or takes coins. After a purchase, or when another car is viewed, update has to be
 * called for the rows to follow.
 */
#include "game/gui/garage/upgrades/UpgradesGUIRendo.h"

#include "engine/assets/AssetManager.h"
#include "game/assets/GradientTextures.h"
#include "game/data/car/CarData.h"
#include "game/data/car/CarInventory.h"
#include "game/gui/Widgets.h"
#include "game/gui/garage/upgrades/UpgradeItemGUIRendo.h"
#include "game/sounds/MenuSounds.h"

namespace {

using Row = UpgradeItemGUIRendo;

constexpr Rect PANEL{-122.5, -160, 245, 320};
constexpr double TITLE_HEIGHT = 40;
constexpr double ROW_GAP = 6;
// Indexed by upgrade id without a bounds check, so it needs an entry for each of
// CarUpgrades::COUNT, in the order that the rows use for their names and colours.
constexpr std::array FRAMES{GradientTextures::ORANGE, GradientTextures::GREEN,
                            GradientTextures::BLUE, GradientTextures::PINK};

}  // namespace

UpgradesGUIRendo::UpgradesGUIRendo(const AssetManager& assets) {
    Graphics& graphics = add<Shape>()->graphics();
    DisplayFactory::drawRect(graphics, PANEL.width, PANEL.height, assets.requireTexture("gui_tile"),
                             {}, Widgets::PANEL_RADIUS, PANEL.x, PANEL.y);
    Widgets::label(*this, {PANEL.x, PANEL.y, PANEL.width, TITLE_HEIGHT - 4}, "Upgrades");

    const TexturePtr background = GradientTextures::background(58);
    for (int id = 0; id < CarUpgrades::COUNT; ++id) {
        // Rows are 64 + 6 = 70 apart: they start at -120, -50, 20 and 90, and the last ends at
        // 154, inside the panel's bottom edge of 160.
        const double y = PANEL.y + TITLE_HEIGHT + id * (Row::HEIGHT + ROW_GAP);
        // The rule is 2 high and centred in the gap above its row: for the row at -50 it covers
        // -54 to -52.
        DisplayFactory::drawRect(graphics, PANEL.width, 2, AssetsData::INK_COLOR, {}, 0, PANEL.x,
                                 y - ROW_GAP / 2 - 1);
        items[id] =
            add<Row>(id, assets, GradientTextures::frame(FRAMES[id], Row::HEIGHT), background);
        items[id]->setPosition(-Row::WIDTH / 2, y);
        items[id]->onTouchBegan({this, [this, id] {
                                     MenuSounds::instance().playSnd("button");
                                     upgradeTouchSignal.dispatch(id);
                                 }});
    }
    // Drawn after the tile and the rules, so that it covers their ends at the panel's edge.
    Widgets::drawRim(graphics, PANEL, Widgets::PANEL_RADIUS);
}

void UpgradesGUIRendo::update(const CarInventory* inventory, const CarData& data) {
    const bool owned = inventory && inventory->owned;
    for (const auto& row : items) {
        const CarData::Upgrade& upgrade = data.upgrades[row->id];
        const int level = inventory ? inventory->upgrades.level(row->id) : 0;
        // With a count of 0 even level 0 is the maximum, so the row shows MAX and takes no
        // touches.
        const bool atMax = level >= upgrade.count;
        row->setTouchable(!atMax);
        // The plus depends on ownership and level, not on the player's coins. A car that is not
        // owned still shows its prices.
        row->update(level, upgrade.count, atMax ? "MAX" : std::to_string(upgrade.price),
                    owned && !atMax, upgrade.parrot);
    }
    setTouchable(owned);
}
