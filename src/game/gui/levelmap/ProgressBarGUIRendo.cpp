/*
 * Draws the track and the points once, from the progress at that moment, and afterwards moves only
 * the marker.
 */
#include "game/gui/levelmap/ProgressBarGUIRendo.h"

#include "game/GameConfig.h"
#include "game/GameData.h"
#include "game/gui/Widgets.h"

namespace {

constexpr double POINT_X = 13;
// Spreads the levels from 13 to 567 whatever their number, which must be at least two.
constexpr double POINT_DX = 554.0 / (GameConfig::LEVELS_COUNT - 1);
constexpr Color TRACK_COLOR = 0x14171B;

Vec2 pointOf(int levelId) {
    return {POINT_X + (levelId - 1) * POINT_DX, 0};
}

}  // namespace

ProgressBarGUIRendo::ProgressBarGUIRendo(const AssetManager& assets) {
    setTouchable(false);
    for (const double y : {-3.5, 0.5}) add<Quad>(WIDTH, 3, TRACK_COLOR)->setY(y);
    for (int id = 1; id <= GameConfig::LEVELS_COUNT; ++id) {
        Widgets::picture(*this, assets, id <= GameData::maxLevelId ? "y_point" : "g_point",
                         pointOf(id));
    }
    // Added last so that it covers the point beneath it.
    player = Widgets::picture(*this, assets, "gr_point", pointOf(GameData::maxLevelId));
}

void ProgressBarGUIRendo::update(int levelId) {
    player->setPosition(pointOf(levelId));
}
