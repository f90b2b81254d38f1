/*
 * Builds a level's missions and place prizes from its settings, and tells what the secondary
 * mission counts. An absent mission is an empty optional, for which the queries answer -1 or
 * false.
 */
#include "game/data/vo/LevelMissionsVO.h"

#include "game/data/Amounts.h"
#include "game/data/Missions.h"
#include "game/data/NumberList.h"
#include "game/race/creator/LevelSettings.h"

namespace {

std::optional<MissionVO> mission(bool primary, int type, int prize, double target) {
    // A type of 0 or below means that the level has no such mission.
    if (type <= 0) return std::nullopt;
    // The fraction is cut before rounding, so a target of 2.9 becomes 2 and not 3.
    return MissionVO(primary, type, prize, Amounts::rounded(std::trunc(target)));
}

}  // namespace

LevelMissionsVO::LevelMissionsVO(const LevelSettings& settings)
    : mission1(
          mission(true, settings.mission1Type, settings.mission1Prize, settings.mission1Value)),
      mission2(
          mission(false, settings.mission2Type, settings.mission2Prize, settings.mission2Value)) {
    if (!settings.prizes) return;
    for (const auto& bucks : parseNumberList(*settings.prizes)) {
        // An unreadable number becomes 0 instead of being skipped, so the prizes after it keep
        // their places.
        prizes.push_back(Amounts::rounded(bucks.value_or(0)));
    }
}

int LevelMissionsVO::getDestType(int levelTheme) const {
    const auto* target = mission2 ? Missions::destroyTarget(*mission2, levelTheme) : nullptr;
    return target ? target->propType : -1;
}

bool LevelMissionsVO::getCoin() const {
    return mission2 && mission2->type == Missions::COIN;
}

bool LevelMissionsVO::getHidden() const {
    return mission2 && mission2->type == Missions::HIDDEN;
}
