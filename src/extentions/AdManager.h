#pragma once

#include "engine/app/Timer.h"
#include "game/data/vo/InAppVO.h"

/// The game's one door to adverts: interstitials that keep their distance, and rewarded videos.
class AdManager : public Trackable {
public:
    /// Seconds from the app's start to the first interstitial, and from each to the next.
    static constexpr double INTERSTITIAL_INTERVAL = 120;
    /// Seconds of an active app after which an interstitial counts as closed.
    static constexpr double CLOSE_TIMEOUT = 60;

    static AdManager& instance();

    /// Only the first call acts.
    void init();

    void loadInterstitials();

    /// True when an advert is shown; the callback then runs once, when it has closed. With false
    /// the callback never runs.
    bool showInterstitial(Callback<> callback);

    /// True when a video has started; the callback gets the reward only after a complete view.
    bool showVideoAd(Callback<const InAppVO&> callback, const InAppVO& reward);

    /// Set by each interstitial; the garage clears it when it offers the advert bonus.
    bool adPresented = false;

private:
    void processDissmissed();

    bool inited = false;
    double lastIntersitialTime = 0;  // milliseconds of run time
    Callback<> interstitialCallback;
    Timer closeTimeout;
};
