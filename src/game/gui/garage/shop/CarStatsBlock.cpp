/*
 * Draws a car's stats as bars on dark tracks, with a movable tick on each for comparison. The bars
 * are fixed at construction from the car's `parrot` values; `compareWith` later moves or hides the
 * ticks and leaves the bars alone. Icons, bar textures, stats and ticks are all indexed by upgrade
 * id, so their orders must agree.
 */
#include "game/gui/garage/shop/CarStatsBlock.h"

#include "game/data/car/CarData.h"
#include "game/gui/Widgets.h"
#include "game/gui/garage/StatBar.h"

namespace {
constexpr std::array ICONS{"engine_icon", "wheel_icon", "boost_icon", "flip_icon"};
constexpr double HEIGHT = 106;
constexpr double FIRST_ROW_Y = 18;
constexpr double ROW_HEIGHT = 24;
constexpr double BAR_X = 42;
constexpr double TRACK_HEIGHT = 12;
constexpr Color BLOCK_COLOR = 0x39434A;
}  // namespace

CarStatsBlock::CarStatsBlock(const AssetManager& assets, const CarData& car) {
    Graphics& graphics = add<Shape>()->graphics();
    DisplayFactory::drawRect(graphics, WIDTH, HEIGHT, BLOCK_COLOR, {}, Widgets::PANEL_RADIUS);
    Widgets::drawRim(graphics, {0, 0, WIDTH, HEIGHT}, Widgets::PANEL_RADIUS);

    for (int id = 0; id < CarUpgrades::COUNT; ++id) {
        // Rows are centred at 18, 42, 66 and 90.
        const double y = FIRST_ROW_Y + id * ROW_HEIGHT;
        Widgets::picture(*this, assets, ICONS[id], {BAR_X / 2 + 1, y});
        // The track runs from 40 to 209, which leaves 2 units at either end of a full bar.
        DisplayFactory::drawRect(graphics, LINE_W + 4, TRACK_HEIGHT, Color{0x000000}, {}, 3,
                                 BAR_X - 2, y - TRACK_HEIGHT / 2);
        StatBar::add(*this, assets, std::string(StatBar::KEYS[id]) + "line", {BAR_X, y})
            ->setWidth(StatBar::length(car.upgrades[id].parrot, LINE_W));

        // Edged in white, since a black tick alone would vanish in the black track.
        markers[id] = add<Sprite>();
        markers[id]->setName("marker" + std::to_string(id));
        markers[id]->setY(y);
        // Both quads are centred on the sprite's origin, so setting its x puts the middle of the
        // tick on the value.
        DisplayFactory::pivotToCenter(*markers[id]->add<Quad>(3, TRACK_HEIGHT + 2, 0xFFFFFF));
        DisplayFactory::pivotToCenter(*markers[id]->add<Quad>(1, 4, 0x000000));
    }
}

void CarStatsBlock::compareWith(const CarData* other) {
    for (int id = 0; id < CarUpgrades::COUNT; ++id) {
        markers[id]->setVisible(other);
        // Uses the same scale as the bars: a stat of 40 puts the tick at 42 + 66 = 108.
        if (other) markers[id]->setX(BAR_X + StatBar::length(other->upgrades[id].parrot, LINE_W));
    }
}
