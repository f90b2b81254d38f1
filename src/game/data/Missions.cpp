/*
 * Builds the missions and prizes of levels from their records, and the sentences that describe
 * them. Texts are parsed once and shared; parseItem creates the current object when needed and
 * combines each record with the progress held by Inventory. The quick race has no record, so its
 * prizes are computed from the car's upgrade price. Type codes mean different things for primary
 * and secondary missions, which is why lookups check primary first.
 */
#include "game/data/Missions.h"

#include "engine/formats/ContentError.h"
#include "game/data/Amounts.h"
#include "game/data/Inventory.h"
#include "game/data/NumberList.h"
#include "game/data/car/CarsData.h"
#include "game/race/creator/LevelSettings.h"

namespace {

/// The quick race's prizes by place, as shares of the car's upgrade price.
constexpr std::array PLACE_SHARES{1.0, 0.8, 0.6, 0.5, 0.4, 0.3};

constexpr Missions::DestroyTarget DESTROY_TARGETS[] = {{3, 4, "skeletons"}, {6, 0, "snowmen"}};

void replaceFirst(std::string& text, std::string_view placeholder, const std::string& with) {
    // Only the first occurrence is replaced, and a text without the placeholder stays as it is.
    const auto at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, placeholder.size(), with);
}

/// A mission record names its missions like the settings of a level.
LevelSettings missionSettings(const Value& record) {
    const auto whole = [&](const char* key) { return record[key].integer().value_or(0); };
    LevelSettings settings;
    settings.mission1Type = whole("mission1Type");
    settings.mission1Prize = whole("mission1Prize");
    settings.mission1Value = whole("mission1Value");
    settings.mission2Type = whole("mission2Type");
    settings.mission2Prize = whole("mission2Prize");
    settings.mission2Value = whole("mission2Value");
    return settings;
}

}  // namespace

Missions::Missions() {
    // Gives the quick race six prizes of 0, so the list has its full length before
    // generatePlacePrizes runs.
    quickMissions->prizes.resize(PLACE_SHARES.size());
}

void Missions::parseTextsXML(const XmlElement& root) {
    if (texts) return;
    const std::string fileName = "data/missions_text.xml";
    texts = Texts{TaskTextVO::parseAll(root, "pr", fileName),
                  TaskTextVO::parseAll(root, "sc", fileName)};
}

std::string Missions::describe(const MissionVO& mission, int theme) {
    if (!texts) return {};
    // The same code stands in both tables with different meanings: 1 is PLACE as a primary type
    // but BACK_FLIP as a secondary one.
    const auto& table = mission.primary ? texts->primary : texts->secondary;
    const auto found = table.find(mission.type);
    if (found == table.end()) return {};
    std::string sentence = found->second.text;
    replaceFirst(sentence, "%cr%", std::to_string(mission.value));
    replaceFirst(sentence, "%rw%", std::to_string(mission.prize));
    if (const auto* target = destroyTarget(mission, theme)) {
        replaceFirst(sentence, "%obj%", target->name);
    }
    return sentence;
}

const Missions::DestroyTarget* Missions::destroyTarget(const MissionVO& mission, int theme) {
    if (mission.primary || mission.type != DESTROY_SNOWMAN) return nullptr;
    for (const DestroyTarget& target : DESTROY_TARGETS) {
        if (target.theme == theme) return &target;
    }
    return nullptr;
}

void Missions::parseItem(int levelId, const Value& record) {
    if (!record.isObject()) {
        throw ContentError("maps/" + std::to_string(levelId) + ".mis", "holds no object");
    }
    const auto level = std::make_shared<LevelMissionsVO>(missionSettings(record));
    const LevelProgressVO progress = Inventory::instance().levelProgress(levelId);
    if (level->mission1) level->mission1->active = !progress.pr;
    if (level->mission2) level->mission2->active = !progress.sc;
    for (const auto& bucks : parseNumberList(record["prizes"].string().value_or(""))) {
        // An entry that is not a number becomes 0 instead of being dropped, so later prizes keep
        // their places: "500,x,300" gives 500, 0, 300. Fractions are cut, and negative amounts
        // become 0.
        level->prizes.push_back(Amounts::rounded(std::trunc(bucks.value_or(0))));
    }
    level->theme = record["theme"].integer().value_or(0);
    if (!current) current = std::make_unique<Missions>();
    // Throws out_of_range for an id outside 0 to LEVELS_COUNT. Reading a level again replaces its
    // entry.
    current->items.at(levelId) = level;
}

void Missions::generatePlacePrizes(int skinId) {
    // The id is checked before it indexes the price table; an unknown skin gets prizes of 0.
    const int price = CarsData::carId(skinId) ? CarsData::UPGRADE_PRICES[skinId] : 0;
    quickMissions->prizes.clear();
    for (const double share : PLACE_SHARES) {
        // A price of 250 gives 250, 200, 150, 125, 100 and 75. Halves go up, so half of 55 pays
        // 28.
        quickMissions->prizes.push_back(Amounts::rounded(price * share));
    }
}
