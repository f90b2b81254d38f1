/*
 * Checks when interstitials and reward videos may be shown, and that their callbacks run once at
 * most for each advert. Scripted services stand in for the networks: a test sets the outcome of
 * the next load or showing, lets the clock run, and then looks at the calls that were made, the
 * count of closed interstitials and the rewards paid.
 */
#include "extentions/AdManager.h"

#include <gmock/gmock.h>

#include "engine/app/Clock.h"
#include "support/ServicesTest.h"

using testing::ElementsAre;

namespace {

class AdManagerTest : public ServicesTest {
protected:
    // Goes forward frame by frame and returns at once if the time has already passed, so the times
    // within a test must rise.
    void runUntil(double seconds) {
        while (Clock::runTimeMs() < seconds * 1000) sim.frames(1);
    }

    bool showAt(double seconds) {
        runUntil(seconds);
        return ads.showInterstitial(count);
    }

    void loadInterstitial(ScriptedInterstitials::Load outcome = {}) {
        services.interstitials.onLoad = outcome;
        ads.loadInterstitials();
        // Lets the scripted outcome arrive before the test goes on.
        settle();
    }

    bool showVideo(int diamonds) {
        return ads.showVideoAd([this](const InAppVO& reward) { paid.push_back(reward.amount); },
                               {InAppVO::DIAMONDS, diamonds, InAppVO::PRICE_VIDEO});
    }

    AdManager& ads = AdManager::instance();
    std::vector<int> paid;
};

}  // namespace

TEST_F(AdManagerTest, InterstitialsKeepMoreThanTwoMinutesFromTheStartAndFromEachOther) {
    EXPECT_FALSE(showAt(50));
    startServices();
    loadInterstitial();
    // The limit itself is still too early: more than 120 s must have passed.
    EXPECT_FALSE(showAt(120));
    EXPECT_FALSE(ads.adPresented);
    EXPECT_TRUE(showAt(120.001));
    EXPECT_TRUE(ads.adPresented);
    // Measured from the showing just after 120 s, 240 falls a moment short of two minutes.
    EXPECT_FALSE(showAt(240));
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(showAt(241));
    // Refused attempts never reach the network, and a single load request is enough for both
    // showings.
    EXPECT_THAT(services.interstitials.calls,
                ElementsAre(std::string("create ") + BuildSettings::INTERSTITIAL_APP_KEY, "load",
                            "show", "show"));
}

TEST_F(AdManagerTest, ARefusalForWantOfAnAdvertStartsNoWait) {
    startServices();
    loadInterstitial();
    loadInterstitial(ScriptedInterstitials::Load::Failed);
    EXPECT_FALSE(showAt(130));
    loadInterstitial(ScriptedInterstitials::Load::Never);
    EXPECT_FALSE(showAt(131));
    loadInterstitial();
    // Had the refusals at 130 and 131 started a new wait, the next advert could not come before
    // 250.
    EXPECT_TRUE(showAt(132));
}

TEST_F(AdManagerTest, TheCloseCallbackRunsOnce) {
    startServices();
    loadInterstitial();
    ASSERT_TRUE(showAt(121));
    // The callback waits for the advert to close and does not run from within the call that shows
    // it.
    EXPECT_EQ(called, 0);
    settle();
    EXPECT_EQ(called, 1);
    services.interstitials.closedSignal.dispatch();
    // Goes well past a minute after the showing, so giving up on the advert must not call back a
    // second time.
    runUntil(200);
    EXPECT_EQ(called, 1);
}

TEST_F(AdManagerTest, AnAdvertThatNeverClosesIsGivenUpAfterAnActiveMinute) {
    startServices();
    loadInterstitial();
    services.interstitials.onShow = ScriptedInterstitials::Show::Never;
    ASSERT_TRUE(showAt(121));
    // The 100 s in the background do not count. The minute starts in effect at 221, so it is over
    // between 280 and 282.
    sim.backend.inject(AppEvent::Deactivate);
    runUntil(221);
    sim.backend.inject(AppEvent::Activate);
    runUntil(280);
    EXPECT_EQ(called, 0);
    runUntil(282);
    EXPECT_EQ(called, 1);
    services.interstitials.closedSignal.dispatch();
    EXPECT_EQ(called, 1);
}

TEST_F(AdManagerTest, OnlyACompleteViewIsRewardedAndOnlyOnce) {
    startServices();
    services.videos.onPlay = ScriptedVideos::Play::Skipped;
    EXPECT_TRUE(showVideo(1));
    settle();
    // The handler went with the skipped video, so a late report of a complete view pays nothing.
    services.videos.finishedSignal.dispatch(true);
    services.videos.onPlay = ScriptedVideos::Play::Completed;
    EXPECT_TRUE(showVideo(2));
    settle();
    services.videos.finishedSignal.dispatch(true);
    EXPECT_THAT(paid, ElementsAre(2));
}

TEST_F(AdManagerTest, WithoutAVideoOneLoadIsRequestedAndNothingPaid) {
    // Set before the services start, because starting them already requests a video.
    services.videos.onLoad = ScriptedVideos::Load::Failed;
    startServices();
    services.videos.calls.clear();
    EXPECT_FALSE(showVideo(1));
    settle();
    EXPECT_THAT(services.videos.calls,
                ElementsAre(std::string("load ") + BuildSettings::VIDEO_PLACEMENT_ID));
    EXPECT_THAT(paid, ElementsAre());
}

TEST_F(AdManagerTest, ASecondTapDuringAVideoDoesNotCostItsReward) {
    startServices();
    services.videos.delay = 30;
    EXPECT_TRUE(showVideo(1));
    // The refused tap must leave the handler of the running video in place, so 1 is paid and not
    // 2.
    EXPECT_FALSE(showVideo(2));
    sim.wait(31);
    EXPECT_THAT(paid, ElementsAre(1));
}

TEST_F(AdManagerTest, TheVideoNetworkLoadsWhenReadyAndAfterEachVideoThatHadAHandler) {
    const std::string placement = BuildSettings::VIDEO_PLACEMENT_ID;
    const std::string load = "load " + placement, play = "play " + placement;
    startServices();
    EXPECT_THAT(
        services.videos.calls,
        ElementsAre(std::string("create ") + BuildSettings::VIDEO_APP_ID + ' ' + placement, load));
    struct Case {
        ScriptedVideos::Play onPlay;
        // All that has been paid so far: the skipped video adds nothing, so the list stays at {3}.
        std::vector<int> paid;
    };
    for (const Case& step :
         {Case{ScriptedVideos::Play::Completed, {3}}, Case{ScriptedVideos::Play::Skipped, {3}}}) {
        services.videos.calls.clear();
        services.videos.onPlay = step.onPlay;
        EXPECT_TRUE(showVideo(3));
        settle();
        EXPECT_THAT(services.videos.calls, ElementsAre(play, load));
        EXPECT_EQ(paid, step.paid);
    }
    services.videos.calls.clear();
    // No video is being shown, so this report has no handler and leads to neither a load nor a
    // reward.
    services.videos.finishedSignal.dispatch(true);
    settle();
    EXPECT_THAT(services.videos.calls, ElementsAre());
    EXPECT_THAT(paid, ElementsAre(3));
}
