/*
 * Draws quick-race maps at random and remembers the last two numbers in GameData.
 */
#include "game/QuickRaceMaps.h"

#include "engine/app/Random.h"
#include "game/GameConfig.h"
#include "game/GameData.h"

std::string QuickRaceMaps::name(int carId, int number) {
    return "smart" + std::to_string(groupOf(carId)) + "/" + std::to_string(number);
}

std::string QuickRaceMaps::drawPath(int carId) {
    int number = 1 + Random::below(GameConfig::QUICK_RACE_COUNT);
    // A repeat moves on to the next number, and the last wraps round: 8 becomes 8 % 8 + 1 = 1.
    if (number == GameData::prevQuickId) number = number % GameConfig::QUICK_RACE_COUNT + 1;
    GameData::prevPrevQuickId = GameData::prevQuickId;
    GameData::prevQuickId = number;
    return "maps/" + name(carId, number) + ".vkx";
}
