/*
 * Progress of 3 followed by 2 makes 5 for a global quest and 2 for the others.
 */
#include "game/data/vo/QuestVO.h"

#include "game/data/Amounts.h"
#include "game/data/Quests.h"

void QuestVO::addValue(int amount) {
    value = type == Quests::TYPE_GLOBAL ? Amounts::sum(value, amount) : amount;
}
