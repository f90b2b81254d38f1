/*
 * Sends a single "general"/"enter" event through the current device's analytics service, or just a
 * debug line where there is none.
 */
#include "analytics/AnalyticsManager.h"

#include <utility>

#include "BuildSettings.h"
#include "engine/app/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/DeviceServices.h"

AnalyticsManager& AnalyticsManager::instance() {
    static AnalyticsManager manager;
    return manager;
}

void AnalyticsManager::init() {
    // The flag is set before the service is looked up, so a platform without analytics is not
    // asked again.
    if (std::exchange(inited, true)) return;
    Analytics* analytics = DeviceServices::current().analytics();
    if (!analytics) {
        Log::debug("AnalyticsManager::init>>analytics is not supported on this platform");
        return;
    }
    Log::debug("AnalyticsManager::init>>track enter");
    analytics->sendEvent(BuildSettings::ANALYTICS_ID, "general", "enter");
}
