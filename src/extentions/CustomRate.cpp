/*
 * Builds the address of the app's store page, by platform, and hands it to the app to open. On
 * Android it uses the market scheme; elsewhere it needs a configured store host, and without one
 * nothing is opened.
 */
#include "extentions/CustomRate.h"

#include "engine/app/App.h"
#include "engine/services/DeviceServices.h"
#include "extentions/WebAddresses.h"

namespace {

constexpr const char* PLAY_STORE_BASE_URI = "market://details?id=";
constexpr const char* PLAY_REVIEW = "&reviewId=0";

constexpr const char* APPLE_APP_ID = "218406357";
/// Follows the store's host.
constexpr const char* APP_STORE_BASE_URI =
    "/WebObjects/MZStore.woa/wa/viewContentsUserReviews"
    "?onlyLatestVersion=false&type=Purple+Software&id=";

bool isAndroid() {
    return DeviceServices::current().manufacturer().find("Android") != std::string::npos;
}

}  // namespace

void CustomRate::openRatePage() {
    App& app = App::instance();
    if (isAndroid()) {
        // The first part must become a std::string, since two character pointers cannot be joined
        // with a plus.
        app.openUrl(std::string(PLAY_STORE_BASE_URI) + BuildSettings::PLAY_APP_ID + PLAY_REVIEW);
    } else if (WebAddresses::isSet(WebAddresses::appStoreHost, "store host")) {
        app.openUrl("https://" + WebAddresses::appStoreHost + APP_STORE_BASE_URI + APPLE_APP_ID);
    }
}
