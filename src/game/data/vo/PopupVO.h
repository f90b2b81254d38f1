#pragma once

#include <variant>
#include <vector>

#include "game/data/vo/QuestVO.h"

/// One popup of the level-complete window. Dormant, like the quests.
struct PopupVO {
    static constexpr int TYPE_QUEST_COMPLETE = 0;
    static constexpr int TYPE_QUEST_CHANGE = 1;
    static constexpr int TYPE_ROULETTE = 2;

    struct QuestChange {
        std::vector<QuestVO> current;
        std::vector<QuestVO> replace;
    };

    /// A completed quest, or a change of the active quests.
    std::variant<QuestVO, QuestChange> data;
};
