/*
 * Builds a panel at the top edge of the stage with three trophies, their prizes and the mission
 * badges.
 */
#include "game/gui/ingame/ObjectivesGUI.h"

#include "game/GameConfig.h"
#include "game/GameData.h"
#include "game/data/vo/LevelMissionsVO.h"
#include "game/gui/ingame/HudArt.h"

namespace {

constexpr int TROPHIES = 3;
constexpr Vec2 FIRST_TROPHY{-156, 59};
constexpr double TROPHY_STEP = 120;
constexpr Vec2 BADGE{92, 107};
constexpr double BADGE_SCALE = 0.9;

}  // namespace

ObjectivesGUI::ObjectivesGUI() {
    setY(-GameConfig::GAME_H / 2);
    const auto& missions = GameData::currentMissions;
    // With no missions, or fewer than three prizes, the trophies stand without sums and the title
    // is empty.
    const bool hasPrizes = missions && missions->prizes.size() >= TROPHIES;
    HudArt::topPanel(*this, hasPrizes ? "Trophies and Objectives" : "");
    for (int i = 0; i < TROPHIES; ++i) {
        // The trophies stand at x -156, -36 and 84.
        const Vec2 at = FIRST_TROPHY + Vec2{i * TROPHY_STEP, 0};
        HudArt::image(*this, "pr_" + std::to_string(i + 1), at);
        if (!hasPrizes) continue;
        Widgets::leftLabel(*this, {at.x + 17, at.y - 15, 84, 30},
                           " " + std::to_string(missions->prizes[i]) + "$");
    }
    HudArt::badges(*this, {-BADGE.x, BADGE.y}, BADGE, BADGE_SCALE);
}
