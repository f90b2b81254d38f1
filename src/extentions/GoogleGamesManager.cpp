/*
 * Connects to the platform's game service, signs the player in and submits scores. Answers come
 * back through signals, whose handlers only log them, so nothing here retries or keeps a failed
 * score. Where there is no service, the pointer stays null and the other methods do nothing but
 * log.
 */
#include "extentions/GoogleGamesManager.h"

#include "BuildSettings.h"
#include "engine/app/Log.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/GameService.h"

namespace {

constexpr const char* TAG = "[GPG]";

}  // namespace

GoogleGamesManager& GoogleGamesManager::instance() {
    static GoogleGamesManager manager;
    return manager;
}

void GoogleGamesManager::init() {
    service = DeviceServices::current().gameService();
    if (!service) {
        Log::debug(TAG, "GoogleGames is not supported on this platform (not android!)");
        return;
    }
    service->create();
    // Added before signIn is called, so its answer finds them. Calling init again would add them
    // again.
    service->signedInSignal.add([] { Log::debug(TAG, "Player signed in!"); });
    service->signedOutSignal.add([] { Log::debug(TAG, "Player signed out!"); });
    service->scoreSubmittedSignal.add([](int score) { Log::debug(TAG, "Submitted", score); });
    service->signInFailedSignal.add(
        [](const std::string& reason) { Log::debug(TAG, "ERROR: signInFailed:", reason); });
    service->scoreFailedSignal.add(
        [](const std::string& reason) { Log::debug(TAG, "ERROR: submitScoreFailed:", reason); });
}

void GoogleGamesManager::signIn() {
    if (!service) return;
    Log::debug(TAG, "Attempting to sign in...");
    // The outcome arrives through the signals, so a return from here does not mean that the player
    // is signed in.
    service->signIn();
    Log::debug(TAG, "Waiting for sign in response...");
}

void GoogleGamesManager::submitScore(int score) {
    if (!checkSignedIn()) return;
    service->submitScore(BuildSettings::LEADERBOARD_ID, score);
    Log::debug(TAG, "Submitting score of", score);
}

bool GoogleGamesManager::checkSignedIn() const {
    // The null test comes first, so this may be called before init or without a service;
    // submitScore relies on that.
    if (service && service->signedIn()) return true;
    Log::debug(TAG, "Not signed in!");
    return false;
}
