#pragma once

#include "signals/Callback.h"

class InterstitialNetwork;

/// The interstitial network, and whether it holds an advert.
class AppBidManager : public Trackable {
public:
    static AppBidManager& instance();

    /// The callback runs whenever the network reports an advert closed. Requests no advert.
    void init(Callback<> dismissedCallback);
    void loadInterstitialAd();
    /// False when no advert is loaded.
    bool showInterstitialAd();

private:
    InterstitialNetwork* network = nullptr;
    bool loaded = false;  // follows the network's events only, so a show leaves it set
};
