/*
 * Picks an id for each bot start point of a level, and names the folder for those bots. Both
 * functions ask usesSmartBots, so ids from the shared pool go with "bots/smart/", and ids listed
 * in the level go with the level's own folder. Picks are random and made in the order of the start
 * points.
 */
#include "game/assets/BotChoice.h"

#include <set>

#include "engine/app/Random.h"
#include "engine/formats/ContentError.h"
#include "game/QuickRaceMaps.h"
#include "game/race/creator/LevelData.h"

namespace BotChoice {

namespace {

constexpr int QUICK_RACE_ID = -1;
constexpr int EDITED_LEVEL_ID = 0;

bool usesSmartBots(const LevelData& level) {
    return level.id == QUICK_RACE_ID || level.settings.smartBot;
}

std::vector<std::string> smartPool(int playerSkin) {
    // The group indexes this table, so it must be 1 to 3; group 2 draws from ids 3 to 12.
    constexpr std::pair<int, int> RANGES[] = {{1, 8}, {3, 12}, {8, 15}};
    const auto [first, last] = RANGES[QuickRaceMaps::groupOf(playerSkin) - 1];
    std::vector<std::string> pool;
    for (int id = first; id <= last; ++id) pool.push_back(std::to_string(id));
    return pool;
}

}  // namespace

std::vector<std::string> choose(const LevelData& level, int playerSkin) {
    const std::vector<std::string> pool = smartPool(playerSkin);
    std::set<std::string> usedBotsIds{std::to_string(playerSkin)};
    std::vector<std::string> chosen;
    for (const BotStartRecord* start : level.all<BotStartRecord>()) {
        const auto& ids = usesSmartBots(level) ? pool : start->ids;
        if (ids.empty()) {
            throw ContentError(level.fileName, "bot start " + std::to_string(chosen.size()) +
                                                   " names no bot in \"ids\"");
        }
        std::vector<std::string> free = ids;
        std::erase_if(free, [&](const std::string& id) { return usedBotsIds.contains(id); });
        // When the start's ids are used up, its first one repeats: if only "4" is listed and the
        // player has skin 4, the bot gets "4" too.
        chosen.push_back(free.empty() ? ids.front() : free[Random::below(int(free.size()))]);
        usedBotsIds.insert(chosen.back());
    }
    return chosen;
}

std::string folderOf(const LevelData& level) {
    if (usesSmartBots(level)) return "bots/smart/";
    return level.id == EDITED_LEVEL_ID ? "bots/ed/" : "bots/" + std::to_string(level.id) + "/";
}

}  // namespace BotChoice
