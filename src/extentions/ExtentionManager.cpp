/*
 * Starts the services in two groups, each behind its own flag, so that repeated calls do not add
 * their signal handlers again.
 */
#include "extentions/ExtentionManager.h"

#include "analytics/AnalyticsManager.h"
#include "engine/services/CrashReporter.h"
#include "engine/services/DeviceServices.h"
#include "extentions/AdManager.h"
#include "extentions/DovmiraManager.h"
#include "extentions/GoogleGamesManager.h"
#include "extentions/KestrupManager.h"

void ExtentionManager::initExtentions() {
    // The flag is set before the work starts, so a call made during the start returns at once.
    if (std::exchange(inited, true)) return;
    // Coming back through the reminder gives nothing, so there is no resume callback.
    DovmiraManager::instance().init(nullptr);
    KestrupManager::instance().init();
    AnalyticsManager::instance().init();
    AdManager::instance().init();
    if (auto* reporter = DeviceServices::current().crashReporter()) reporter->start(false);
}

void ExtentionManager::initGamesExtentions() {
    if (std::exchange(initedGames, true)) return;
    GoogleGamesManager::instance().init();
    // Must follow init, which finds the service; before that, signing in does nothing.
    GoogleGamesManager::instance().signIn();
}
