/*
 * Derives the score from the bucks earned and hands it to GoogleGamesManager, which drops it if
 * the player is not signed in.
 */
#include "extentions/GameServicesManager.h"

#include "engine/app/Log.h"
#include "extentions/GoogleGamesManager.h"
#include "game/data/Amounts.h"
#include "game/data/Inventory.h"

GameServicesManager& GameServicesManager::instance() {
    static GameServicesManager manager;
    return manager;
}

int GameServicesManager::totalScore() {
    // Computed afresh on each call, so no score is stored: 100 bucks give 133 points.
    return Amounts::rounded(Inventory::instance().bucksEearned * BUCK_TO_SCORE);
}

void GameServicesManager::submitToTotalScore() {
    Log::debug("GameServicesManager::sunmitToTotalScore>>submit total score");
    GoogleGamesManager::instance().submitScore(totalScore());
}
