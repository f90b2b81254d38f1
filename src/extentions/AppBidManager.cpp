/*
 * Wraps the platform's interstitial network and tracks from its events whether an advert can be
 * shown. Without a network, loading does nothing and showing returns false.
 */
#include "extentions/AppBidManager.h"

#include "BuildSettings.h"
#include "engine/app/Log.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/InterstitialNetwork.h"

AppBidManager& AppBidManager::instance() {
    static AppBidManager manager;
    return manager;
}

void AppBidManager::init(Callback<> dismissedCallback) {
    network = DeviceServices::current().interstitialNetwork();
    if (!network) {
        Log::debug("[AppBidManager] The interstitial network is not supported on this platform.");
        return;
    }
    // The handlers are added before the network is created, so events raised during creation are
    // not missed.
    network->loadedSignal.add({this, [this] { loaded = true; }});
    network->failedSignal.add({this, [this] { loaded = false; }});
    network->closedSignal.add(std::move(dismissedCallback));
    network->create(BuildSettings::INTERSTITIAL_APP_KEY);
}

void AppBidManager::loadInterstitialAd() {
    if (network) network->load();
}

bool AppBidManager::showInterstitialAd() {
    // Only a handler on the network's own signal sets this flag, so when it is true the network is
    // not null.
    if (!loaded) return false;
    network->show();
    return true;
}
