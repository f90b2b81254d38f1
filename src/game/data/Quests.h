#pragma once

#include <array>
#include <memory>
#include <set>
#include <vector>

#include "game/data/vo/QuestVO.h"
#include "game/data/vo/TaskTextVO.h"

/// The quests, three of them active at a time. Dormant: the game never calls `parseXML`, so
/// `current` stays null.
class Quests {
public:
    static constexpr int TASK_FINISH = 0;
    static constexpr int TASK_COIN = 1;
    static constexpr int TASK_BACK_FLIP = 2;
    static constexpr int TASK_WIN = 3;
    static constexpr int GARBAGE = 4;

    static constexpr int TYPE_GLOBAL = 0;
    static constexpr int TYPE_RACE = 1;
    static constexpr int PRIZE_BUCKS = 0;
    static constexpr int ACTIVE_COUNT = 3;

    /// What the player did in a finished race.
    struct RaceOutcome {
        int coins = 0;
        int backFlips = 0;
        int place = 0;
    };

    /// Builds `current` from the two quest files and the saved progress.
    static void parseXML(const XmlElement& questFile, const XmlElement& textFile);

    /// Adds the race to a quest's progress; true when the quest is complete.
    bool checkQuest(QuestVO& vo, const RaceOutcome& race);
    /// Does not write the store.
    void saveActives() const;
    /// The next quest that can become active, or null.
    QuestVO* generateQuest();
    /// Puts a quest, or none, into a slot that is empty or whose quest is complete.
    void replaceQuest(std::size_t pos, QuestVO* newQuest);

    static inline std::unique_ptr<Quests> current;

    std::vector<QuestVO> items;  ///< By id; the pointers below point into it.
    std::array<QuestVO*, ACTIVE_COUNT> actives{};
    std::size_t generatePos = 0;
    std::set<int> activesIds;
    std::map<int, TaskTextVO> texts;  ///< By task code.
    std::set<int> completed;
    std::map<int, QuestVO*> tasks;  ///< The active quests by task code.

private:
    void readItems(const XmlElement& questFile);
    void readProgress();
};
