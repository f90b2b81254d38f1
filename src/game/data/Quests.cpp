/*
 * Loads quests, restores the active ones and tracks their progress from race to race. Quests live
 * in items, while actives and tasks hold pointers into it, so items must not be resized after
 * loading. parseXML therefore reads the items first and the progress second. After a race,
 * checkQuest marks a quest complete, which lets replaceQuest free its slot for the one that
 * generateQuest finds.
 */
#include "game/data/Quests.h"

#include <algorithm>

#include "engine/formats/ContentError.h"
#include "engine/formats/Xml.h"
#include "game/data/Inventory.h"

namespace {

constexpr const char* CURRENT = "current";
constexpr const char* COMPLETED = "completed";

SaveLocalUtil& store() {
    return Inventory::instance().questsSave;
}

}  // namespace

void Quests::parseXML(const XmlElement& questFile, const XmlElement& textFile) {
    current = std::make_unique<Quests>();
    current->readItems(questFile);
    current->readProgress();
    current->texts = TaskTextVO::parseAll(textFile, "item", "data/quests_text.xml");
}

void Quests::readItems(const XmlElement& questFile) {
    const auto elements = questFile.childrenNamed("item");
    items.resize(elements.size());
    for (const XmlElement* element : elements) {
        const auto whole = [&](const char* name) { return element->integer(name).value_or(-1); };
        const int id = whole("id");
        // Ids double as indexes: with 20 quests they must lie between 0 and 19. A missing id reads
        // as -1 and is refused too.
        if (id < 0 || id >= std::ssize(items)) {
            throw ContentError("data/quests.xml", "a quest's id is out of range");
        }
        items[id] = {id,
                     whole("type"),
                     whole("task"),
                     element->number("value").value_or(0),
                     whole("prize"),
                     whole("prizeValue"),
                     whole("require")};
    }
}

void Quests::readProgress() {
    const Value done = store().getValue(COMPLETED);
    for (const QuestVO& quest : items) {
        if (done[std::to_string(quest.id)] == Value(true)) completed.insert(quest.id);
    }
    const Value slots = store().getValue(CURRENT);
    for (int pos = 0; pos < ACTIVE_COUNT; ++pos) {
        // Without a saved list the slots start with quests 0, 1 and 2.
        const int id = slots.isArray() ? slots[pos]["id"].integer().value_or(-1) : pos;
        // A quest that is already active is skipped, so a repeated id leaves the later slot empty.
        if (id < 0 || id >= std::ssize(items) || activesIds.contains(id)) continue;
        items[id].value = std::max(0, slots[pos]["value"].integer().value_or(0));
        replaceQuest(pos, &items[id]);
    }
}

bool Quests::checkQuest(QuestVO& vo, const RaceOutcome& race) {
    // A race finished in second place advances TASK_FINISH but not TASK_WIN.
    if (vo.task == TASK_FINISH || (vo.task == TASK_WIN && race.place == 1)) vo.addValue(1);
    if (vo.task == TASK_COIN) vo.addValue(race.coins);
    if (vo.task == TASK_BACK_FLIP) vo.addValue(race.backFlips);
    if (vo.value < vo.taskValue) return false;

    vo.complete = true;
    completed.insert(vo.id);
    Value done;
    // The whole set is written again, as the store keeps it as one value.
    for (const int id : completed) done.set(std::to_string(id), true);
    store().saveValue(COMPLETED, done, false);
    return true;
}

void Quests::saveActives() const {
    Value slots;
    for (const QuestVO* quest : actives) {
        // An empty slot is saved as null, which has no id and so is read back as empty.
        slots.push(quest ? Value::object({{"id", quest->id}, {"value", quest->value}}) : Value());
    }
    store().saveValue(CURRENT, slots, false);
}

QuestVO* Quests::generateQuest() {
    for (std::size_t i = generatePos; i < items.size(); ++i) {
        QuestVO& quest = items[i];
        if (activesIds.contains(quest.id) || completed.contains(quest.id)) continue;
        // A negative require means no precondition; otherwise the required quest must be complete.
        if (quest.require < 0 || completed.contains(quest.require)) return &quest;
    }
    return nullptr;
}

void Quests::replaceQuest(std::size_t pos, QuestVO* newQuest) {
    if (const QuestVO* old = actives.at(pos)) {
        // An unfinished quest keeps its slot, and the new one is ignored.
        if (!old->complete) return;
        activesIds.erase(old->id);
        // Must come before the new entry is set: if both quests have the same task, erasing later
        // would remove the new one.
        tasks.erase(old->task);
    }
    actives[pos] = newQuest;
    if (!newQuest) return;
    activesIds.insert(newQuest->id);
    tasks[newQuest->task] = newQuest;
}
