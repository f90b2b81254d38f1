/*
 * Opens a configured link in the system's browser, after a check that logs and turns down an empty
 * address.
 */
#include "extentions/WebAddresses.h"

#include "engine/app/App.h"
#include "engine/app/Log.h"

bool WebAddresses::isSet(const std::string& address, const char* name) {
    if (address.empty()) Log::warn("This build has no", name, "set, so nothing is opened.");
    return !address.empty();
}

void WebAddresses::openMakerPage() {
    if (isSet(makerPage, "maker's page")) App::instance().openUrl(makerPage);
}
