// The commands that say what kind of race a level is.

#include "bake/levels/Draft.h"

namespace bake {
namespace {

// Each key is looked up first to learn whether its text must be true or false or else a number.
void set(Draft& draft, Statement& statement) {
    static const std::map<std::string, bool> IS_FLAG{
        {"theme", false},     {"gravityY", false},  {"timelimit", false},   {"countdown", false},
        {"bonus", false},     {"boostMult", false}, {"useBoosters", true},  {"useStunts", true},
        {"unlimBoost", true}, {"autoBoost", true},  {"disableAccel", true}, {"brake", true}};
    static const std::map<std::string, bool> FLAGS{{"true", true}, {"false", false}};
    for (const auto& [key, text] : statement.takeOptions()) {
        draft.settings.set(key, lookUp(IS_FLAG, key, statement)
                                    ? Value(lookUp(FLAGS, text, statement))
                                    : Value(statement.toNumber(text)));
    }
    // Checked after the loop, when a gravityY among the options has taken effect.
    if (draft.gravity() <= 0) statement.fail("gravityY must be above 0");
}

// The types share two slots, and a level can hold one mission in each: place or time in the first,
// all others in the second. After coins, flip is refused because mission2Type is already set.
// Targets and prizes are cut to whole numbers, 3.7 to 3.
void mission(Draft& draft, Statement& statement) {
    struct Type {
        int slot, code;
    };
    static const std::map<std::string, Type> TYPES{
        {"place", {1, 1}},    {"time", {1, 2}},       {"backflip", {2, 1}},   {"frontflip", {2, 2}},
        {"flip", {2, 3}},     {"doubleflip", {2, 4}}, {"tripleflip", {2, 5}}, {"megaflip", {2, 6}},
        {"destroy", {2, 7}},  {"combo", {2, 8}},      {"airtime", {2, 9}},    {"boost", {2, 10}},
        {"secrets", {2, 11}}, {"coins", {2, 12}}};
    const Type type = lookUp(TYPES, statement.word("type"), statement);
    const std::string key = "mission" + std::to_string(type.slot);
    if (draft.settings.find(key + "Type")) statement.fail("the level has such a mission already");
    draft.settings.set(key + "Type", type.code);
    draft.settings.set(key + "Value", std::floor(statement.positive("target")));
    draft.settings.set(key + "Prize", std::floor(statement.positive("prize", 0)));
}

// Joins the rounded prizes with commas, 100 50 becoming 100,50. The loop body runs before the
// test, so at least one prize is read and there is always a last comma to drop.
void prizes(Draft& draft, Statement& statement) {
    std::string list;
    do {
        list += std::to_string(std::lround(statement.number("prize"))) + ",";
    } while (statement.hasWords());
    list.pop_back();
    draft.settings.set("prizes", list);
}

void bots(Draft& draft, Statement& statement) {
    constexpr int MOST_BOTS = 5;  // the place marker counts to six
    if (statement.flag("smart")) {
        draft.smartBots = static_cast<int>(statement.positive("number of bots"));
        draft.settings.set("smartBot", true);
    } else {
        // Speed and strength are read once and shared by every bot of the statement.
        BotEntry entry{.speed = statement.option("speed"),
                       .strength = statement.positive("strength", 1)};
        do {
            // The entry is reused, so its ids must be emptied for each word. The words 1,2 and 3
            // make two bots, one with ids 1 and 2 and one with id 3.
            entry.ids.clear();
            for (const std::string& id : splitAt(',', statement.word("car"))) {
                const int car = static_cast<int>(statement.toNumber(id));
                if (car < 1 || car > CAR_COUNT) statement.fail("there is no car " + id);
                entry.ids.push_back(car);
            }
            draft.bots.push_back(entry);
        } while (statement.hasWords());
    }
    // Both checks look at the draft's totals, not just this statement, so they also hold across
    // several bots commands. Listed bots add up, while a smart count replaces the one before.
    if (draft.smartBots > 0 && !draft.bots.empty()) statement.fail("all bots are smart or none");
    if (draft.smartBots + draft.bots.size() > MOST_BOTS) statement.fail("five bots at most");
}

void pace(Draft& draft, Statement& statement) {
    const double speed = draft.pace = statement.positive("speed");
    // The speed is captured by value, so the queued step sets this statement's pace again even if
    // another pace command has changed it meanwhile.
    draft.later([&draft, speed] { draft.pace = speed; });
}

void ceiling(Draft& draft, Statement& statement) {
    draft.ceiling = statement.positive("height");
}

void friction(Draft& draft, Statement& statement) {
    // The value counts from where the road ends at this moment, or from 0 before the start mark
    // exists, so the command's place among the road's statements matters. A slab uses the last
    // entry at or left of its start: with entries at 0 and 500, one starting at 700 takes that of
    // 500. Setting it twice at the same x keeps the later value.
    const double x = draft.marks.contains("start") ? draft.ground.last().x : 0;
    draft.frictionFrom[x] = statement.positive("friction");
}

void line(Draft& draft, Statement& statement) {
    // Keyed by x in the same way as friction.
    const double x = draft.marks.contains("start") ? draft.ground.last().x : 0;
    draft.lineFrom[x] = static_cast<int>(statement.number("line's id"));
}

void mark(Draft& draft, Statement& statement) {
    const std::string name = statement.word("name");
    if (name.find_first_of("+-%") != std::string::npos || asNumber(name)) {
        statement.fail("a mark's name is made of letters, digits and _");
    }
    // An existing mark is left unchanged by try_emplace, whose second result tells that the name
    // was in use.
    if (!draft.marks.try_emplace(name, draft.ground.last().x).second) {
        statement.fail("the name is taken");
    }
}

}  // namespace

// All of these are setup commands, unlike those that furnish the road.
Commands setupCommands() {
    constexpr auto SETUP = Command::Kind::Setup;
    return {{"set", {SETUP, set}},           {"mission", {SETUP, mission}},
            {"prizes", {SETUP, prizes}},     {"bots", {SETUP, bots}},
            {"pace", {SETUP, pace}},         {"ceiling", {SETUP, ceiling}},
            {"friction", {SETUP, friction}}, {"line", {SETUP, line}},
            {"mark", {SETUP, mark}}};
}

}  // namespace bake
