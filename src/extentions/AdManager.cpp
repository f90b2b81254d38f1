/*
 * Decides when an interstitial may be shown and passes requests on to the two advert managers. A
 * shown interstitial ends through one method, reached either from the network's closed event or
 * from a timeout.
 */
#include "extentions/AdManager.h"

#include "engine/app/Clock.h"
#include "engine/app/Log.h"
#include "extentions/AppBidManager.h"
#include "extentions/VungleManager.h"

AdManager& AdManager::instance() {
    static AdManager manager;
    return manager;
}

void AdManager::init() {
    if (std::exchange(inited, true)) return;
    VungleManager::instance().init();
    AppBidManager::instance().init({this, &AdManager::processDissmissed});
}

void AdManager::loadInterstitials() {
    AppBidManager::instance().loadInterstitialAd();
}

bool AdManager::showInterstitial(Callback<> callback) {
    if (!inited) return false;
    const double now = Clock::runTimeMs();
    const double elapsed = (now - lastIntersitialTime) / 1000;
    // The last time starts at 0, so the first 120 seconds of the run are refused too. A gap of
    // exactly 120 is still too early.
    if (elapsed <= INTERSTITIAL_INTERVAL) {
        Log::debug("AdManager::showInterstitial>>too early to show ad", elapsed);
        return false;
    }
    // A failed show leaves the last time alone, so the next try need not wait again.
    if (!AppBidManager::instance().showInterstitialAd()) return false;
    lastIntersitialTime = now;
    interstitialCallback = std::move(callback);
    adPresented = true;
    // Runs the callback even if the network never reports the advert closed.
    closeTimeout.start(CLOSE_TIMEOUT, {this, &AdManager::processDissmissed});
    return true;
}

bool AdManager::showVideoAd(Callback<const InAppVO&> callback, const InAppVO& reward) {
    // Each request carries its own reward, so a refused one cannot drop that of a running video.
    return VungleManager::instance().displayAd([callback, reward](bool completed) {
        if (completed) callback(reward);
    });
}

void AdManager::processDissmissed() {
    closeTimeout.stop();
    // Emptied before it runs, so a close reported after the timeout cannot run the same callback
    // twice.
    std::exchange(interstitialCallback, nullptr)();
}
