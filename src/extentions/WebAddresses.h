#pragma once

#include <string>

#include "BuildSettings.h"

/// Where the game's links lead. They start as the build's settings, and any may be empty.
struct WebAddresses {
    /// Whether an address is there; logs its name if not.
    static bool isSet(const std::string& address, const char* name);

    /// Opens `makerPage` in the system's browser.
    static void openMakerPage();

    static inline std::string shareHost = BuildSettings::SHARE_HOST;
    static inline std::string pictureHost = BuildSettings::PICTURE_HOST;
    static inline std::string appStoreHost = BuildSettings::APP_STORE_HOST;
    static inline std::string makerPage = BuildSettings::MAKER_PAGE;
};
