/*
 * Opens the general store and turns the selected car and map ids into numbers and kinds of level.
 */
#include "game/GameData.h"

#include <charconv>

#include "game/GameConfig.h"
#include "game/data/SavesConfig.h"

namespace {

int wholeNumber(const std::string& text) {
    int number = 0;
    // Text that does not start with a number leaves the 0 in place, so an unset id reads as 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

void GameData::init(const std::string& storeName) {
    saves = std::make_unique<SaveLocalUtil>(storeName);
    maxLevelId = saves->getInt(SavesConfig::MAX_LEVEL, 1, 1, GameConfig::LEVELS_COUNT + 1);
}

int GameData::carNumber() {
    return wholeNumber(currentCarId);
}

int GameData::mapNumber() {
    return wholeNumber(currentMapId);
}

bool GameData::isQuickRace() {
    return currentMapId == GameConfig::QUICK_RACE;
}

bool GameData::isBonusLevel() {
    return GameConfig::isBonus(mapNumber());
}
