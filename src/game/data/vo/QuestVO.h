#pragma once

/// One quest: a task that lasts across races.
struct QuestVO {
    /// Adds to the progress of a global quest, and replaces that of an in-race quest.
    void addValue(int amount);

    int id = 0;
    int type = 0;  ///< The codes are those of Quests.
    int task = 0;
    double taskValue = 0;  ///< The target.
    int prizeType = 0;
    int prizeValue = 0;
    int require = -1;  ///< A quest that must be completed first, or -1.
    int value = 0;     ///< The progress.
    bool complete = false;
    bool active = true;
};
