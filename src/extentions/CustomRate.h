#pragma once

/// The app's review page in the device's store.
class CustomRate {
public:
    static void openRatePage();
};
