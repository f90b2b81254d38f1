/*
 * Lays out a row once in the constructor and leaves whatever depends on the car to update, which
 * must run before the row shows a price or the right number of points. The upgrade's id picks the
 * name, the colour and the textures, whose names share one prefix. The points have no fixed place:
 * update puts them after the end of the stat's line, so they move when the stat changes.
 */
#include "game/gui/garage/upgrades/UpgradeItemGUIRendo.h"

#include <cmath>

#include "game/gui/Widgets.h"
#include "game/gui/garage/StatBar.h"

namespace {

// Indexed by upgrade id, as is COLORS; an id outside either array makes at() throw.
constexpr std::array NAMES{"Engine", "Tires", "Nitro", "Flip"};
constexpr std::array<Color, 4> COLORS{0xFFB04A, 0xA8F53C, 0x5CE0FF, 0xFA8CFF};

constexpr Vec2 TRACK{6, 49};
constexpr double TRACK_LENGTH = 192;
constexpr Vec2 LINE{TRACK.x + 1, TRACK.y};
/// How much of the line's length all the points together add to it.
constexpr double POINTS_SHARE = 0.35;

}  // namespace

UpgradeItemGUIRendo::UpgradeItemGUIRendo(int upgradeId, const AssetManager& assets,
                                         const TexturePtr& frame, const TexturePtr& background)
    : id(upgradeId) {
    const std::string prefix = std::string("upg_") + StatBar::KEYS.at(id);
    setName("upgrade" + std::to_string(id));
    Widgets::drawFrame(add<Shape>()->graphics(), frame, background, {0, 0, WIDTH, HEIGHT}, 3);
    Widgets::picture(*this, assets, prefix + "ic", {26, 23});
    Widgets::leftLabel(*this, {49, 3, 84, 32}, NAMES.at(id))->setColor(COLORS.at(id));
    Widgets::picture(*this, assets, "coin_icon", {WIDTH - 17, 19})->setScale(0.72);
    priceText = Widgets::label(*this, {132, 4, 70, 30}, "", 20, 0xFFFFFF, HAlign::Right);
    plus = Widgets::picture(*this, assets, prefix + "pl", {WIDTH - 17, 46});

    StatBar::add(*this, assets, "bg_line", TRACK)->setWidth(TRACK_LENGTH);
    line = StatBar::add(*this, assets, prefix + "line", LINE);
    for (int slot = 0; slot < MAX; ++slot) {
        greyPoints[slot] = StatBar::add(*this, assets, "grey_line", LINE);
        // Added after the grey point of the same slot, so that it covers it when both are visible.
        filledPoints[slot] = StatBar::add(*this, assets, prefix + "line", LINE);
    }
}

void UpgradeItemGUIRendo::update(int current, int max, const std::string& price, bool canBuy,
                                 double parrot) {
    const int length = StatBar::length(parrot, MAX_BASE_W);
    // Rounded up to whole units; the lower bound of 1 avoids a division by zero for a car with no
    // grades. A line of 100 with 10 grades gives ceil(3.5) = 4.
    const double pointWidth = std::ceil(length * POINTS_SHARE / std::max(max, 1));
    line->setWidth(length);
    for (int slot = 0; slot < MAX; ++slot) {
        for (const auto& point : {greyPoints[slot], filledPoints[slot]}) {
            // One unit is left free after the line and between points: with a length of 100 and a
            // width of 4 they start at 108, 113, 118.
            point->setX(LINE.x + length + 1 + slot * (pointWidth + 1));
            point->setWidth(pointWidth);
        }
        greyPoints[slot]->setVisible(slot < max);
        // A level above the maximum fills no more points than the maximum.
        filledPoints[slot]->setVisible(slot < std::min(current, max));
    }
    priceText->setText(price);
    plus->setVisible(canBuy);
}
