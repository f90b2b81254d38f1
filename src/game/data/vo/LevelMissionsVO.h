#pragma once

#include <optional>
#include <vector>

#include "game/data/vo/MissionVO.h"

struct LevelSettings;

/// The missions and place prizes of one level.
struct LevelMissionsVO {
    LevelMissionsVO() = default;
    /// Both missions are active.
    explicit LevelMissionsVO(const LevelSettings& settings);

    /// The type of breakable prop that the secondary mission counts on a level of that theme,
    /// or -1.
    int getDestType(int levelTheme) const;
    /// Whether the secondary mission counts coins, and whether it counts secrets.
    bool getCoin() const;
    bool getHidden() const;

    std::optional<MissionVO> mission1;  ///< The primary mission.
    std::optional<MissionVO> mission2;  ///< The secondary mission.
    std::vector<int> prizes;            ///< Bucks by place - 1.
    // What the last race earned: for its place, the primary and the secondary mission.
    int prize = 0;
    int prize1 = 0;
    int prize2 = 0;
    int theme = 0;
};
