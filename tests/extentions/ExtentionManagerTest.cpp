/*
 * Starts the platform's service managers against scripted services and compares the calls these
 * record, in order and in full, with what is expected. Tests on ServicesTest have services to
 * call. Those on EngineTest have none, and there the managers must still take every call and only
 * log that they are not supported. The managers are reached through instance(), so what one test
 * step leaves in them is seen by the next, except where a test builds its own manager.
 */
#include <gmock/gmock.h>

#include "engine/app/Clock.h"
#include "engine/app/Log.h"
#include "extentions/AdManager.h"
#include "extentions/CustomRate.h"
#include "extentions/DovmiraManager.h"
#include "extentions/GameServicesManager.h"
#include "extentions/GoogleGamesManager.h"
#include "extentions/KestrupManager.h"
#include "game/GameConfig.h"
#include "game/data/Inventory.h"
#include "support/ServicesTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Asks every manager for everything; the result is whether an advert was shown.
bool useEveryService(const Callback<>& callback) {
    KestrupManager::instance().loginFacebook();
    KestrupManager::instance().postForCarUnlockFacebook(callback);
    KestrupManager::instance().postCarUnlockedFacebook(callback, 3);
    KestrupManager::instance().postTotalScore();
    DovmiraManager::instance().scheduleNotification(GameConfig::PRIZE_3_DAY);
    GoogleGamesManager::instance().signIn();
    GameServicesManager::instance().submitToTotalScore();
    AdManager::instance().loadInterstitials();
    // The || stops at the first advert shown, so the video is asked for only when no interstitial
    // appeared. Without services both are tried and both must give false.
    return AdManager::instance().showInterstitial(callback) ||
           AdManager::instance().showVideoAd([callback] { callback(); }, {});
}

}  // namespace

TEST_F(ServicesTest, EachServiceStartsOnceARun) {
    startServices();
    // The second start must add nothing: ElementsAre wants the whole list of calls, so a repeated
    // "create" or "signIn" fails here.
    startServices();
    EXPECT_THAT(services.games.calls, ElementsAre("create", "signIn"));
    EXPECT_THAT(services.reminders.calls, ElementsAre("create", "cancel 6666", "schedule 6666"));
    EXPECT_THAT(services.social.calls,
                ElementsAre("create", std::string("initialise ") + BuildSettings::SOCIAL_APP_ID,
                            "reportInstall"));
    EXPECT_THAT(services.tracker.calls, ElementsAre(testing::EndsWith(" general enter")));
    EXPECT_EQ(services.interstitials.calls.size(), 1u);
    EXPECT_THAT(services.crashes.calls, ElementsAre("start"));
}

TEST_F(EngineTest, WithoutAnyServiceEveryManagerReturnsHarmlessly) {
    int called = 0;
    // Opens the saves first, as the last check reads a value from them.
    GameData::init(SavesConfig::SO_NAME);
    // The managers are used once before they are set up and once after, since game code may call
    // them at either time.
    EXPECT_FALSE(useEveryService([&] { ++called; }));
    ExtentionManager::initGamesExtentions();
    ExtentionManager::initExtentions();
    // Lets simulated time pass, so that work put off until later would also have run before the
    // callback count is read.
    sim.wait(121);
    EXPECT_FALSE(useEveryService([&] { ++called; }));
    sim.wait(61);
    EXPECT_EQ(called, 0);
    // No due time may be stored when nothing could be scheduled. A stored time still to come would
    // keep a later run from arming the reminder.
    EXPECT_TRUE(GameData::saves->getValue("notify6666").isNull());
}

TEST_F(EngineTest, EachAbsentServiceSaysItIsNotSupported) {
    GameData::init(SavesConfig::SO_NAME);
    Log::setVerbose(true);
    testing::internal::CaptureStderr();
    ExtentionManager::initGamesExtentions();
    ExtentionManager::initExtentions();
    const std::string log = testing::internal::GetCapturedStderr();
    for (const char* line : {
             "[AppBidManager] The interstitial network is not supported on this platform.",
             "[VungleManager] The video network is not supported on this platform.",
             "[Kestrup] Extension is not supported on this platform.",
             "[GPG] GoogleGames is not supported on this platform (not android!)",
             "[DovmiraEx] Dovmira is not supported on this platform.",
             "AnalyticsManager::init>>analytics is not supported on this platform",
         }) {
        EXPECT_THAT(log, testing::HasSubstr(line));
    }
}

TEST_F(ServicesTest, NoKeyIsLogged) {
    Log::setVerbose(true);
    testing::internal::CaptureStderr();
    startServices();
    useEveryService(count);
    settle();
    const std::string log = testing::internal::GetCapturedStderr();
    // Shows that the services ran and that the log was captured. Without it the loop below would
    // pass on an empty log.
    EXPECT_THAT(log, testing::HasSubstr("[Kestrup] Logged in to facebook!"));
    using namespace BuildSettings;
    for (const char* key :
         {INTERSTITIAL_APP_KEY, VIDEO_APP_ID, ANALYTICS_ID, SOCIAL_APP_ID, LEADERBOARD_ID}) {
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(key)));
    }
}

TEST_F(ServicesTest, TheReminderIsArmedThreeDaysAheadUnlessOneIsStillToCome) {
    const double now = Clock::epochMs() / 1000;
    // Three days in seconds: 3 * 24 * 3600 = 259200.
    const double due = now + 259200;
    // Each row is the stored due time and whether a new reminder is armed. Nothing stored, text
    // that is no number and a time one second past all arm it. A due time equal to now still
    // counts as to come, so the comparison at that edge matters.
    const std::pair<Value, bool> cases[] = {
        {{}, true}, {"soon", true}, {now - 1, true}, {now, false}, {now + 86400, false}};
    for (const auto& [stored, armed] : cases) {
        services.reminders.pending.clear();
        GameData::saves->saveValue("notify6666", stored);
        // A new manager for each row, so that nothing remembered from the row before can decide
        // this one.
        DovmiraManager run;
        run.init(nullptr);
        run.scheduleNotification(1);
        const std::string title = "Your free prize awaits!";
        // The bool serves as the vector's element count: true gives one notification, false an
        // empty list.
        EXPECT_EQ(services.reminders.pending,
                  std::vector(armed, Notification{6666, due, title, title, "Hi!", "{}"}));
        // The save follows the reminder: it takes the new due time when one is armed and keeps its
        // old value otherwise.
        EXPECT_EQ(GameData::saves->getValue("notify6666"), armed ? due : stored);
    }
}

TEST_F(ServicesTest, OnlyAResumeFromANotificationReachesTheCallback) {
    std::vector<std::string> titles;
    DovmiraManager::instance().init([&](const std::string& title) { titles.push_back(title); });
    // Both signals carry a title, so the exact list below shows which of them was passed on.
    services.reminders.receivedSignal.dispatch({.title = "received"});
    services.reminders.resumedSignal.dispatch({.title = "resumed"});
    EXPECT_THAT(titles, ElementsAre("resumed"));
}

TEST_F(ServicesTest, TheScoreIsRoundedWithHalvesUp) {
    startServices();
    // The pairs fit a factor of 1.33: 7 gives 9.31 and so 9, 50 gives 66.5 and so 67, 150 gives
    // 199.5 and so 200. INT_MAX would overflow and must stay at INT_MAX.
    for (const auto& [earned, score] :
         {std::pair{0, 0}, {7, 9}, {50, 67}, {150, 200}, {1000, 1330}, {INT_MAX, INT_MAX}}) {
        Inventory::instance().bucksEearned = earned;
        GameServicesManager::instance().submitToTotalScore();
        EXPECT_EQ(services.games.calls.back(), std::string("submitScore ") +
                                                   BuildSettings::LEADERBOARD_ID + ' ' +
                                                   std::to_string(score));
    }
}

TEST_F(ServicesTest, AScoreBeforeALateSignInIsLost) {
    // Set before the start, because signing in begins there.
    services.games.delay = 3;
    startServices();
    // Sent while the sign-in is still pending. After a wait of 4, past the delay of 3, the player
    // is signed in but no "submitScore" follows: early scores are not queued.
    GoogleGamesManager::instance().submitScore(5);
    sim.wait(4);
    EXPECT_TRUE(services.games.signedIn());
    EXPECT_THAT(services.games.calls, ElementsAre("create", "signIn"));
}

TEST_F(ServicesTest, RatingOpensTheStoreOfTheDevice) {
    CustomRate::openRatePage();
    // The device's maker alone changes between the two calls, and it turns the web address into a
    // market link.
    services.maker = "Some Android phone";
    CustomRate::openRatePage();
    WebAddresses::openMakerPage();
    EXPECT_THAT(sim.backend.openedUrls,
                ElementsAre("https://store.test/WebObjects/MZStore.woa/wa/viewContentsUserReviews"
                            "?onlyLatestVersion=false&type=Purple+Software&id=218406357",
                            std::string("market://details?id=") + BuildSettings::PLAY_APP_ID +
                                "&reviewId=0",
                            "https://maker.test/page"));
}

TEST_F(ServicesTest, AnEmptyOrForeignAddressOpensNothing) {
    WebAddresses::appStoreHost = "";
    CustomRate::openRatePage();
    // An empty address, one that is no web page and one shaped like a command-line option are each
    // dropped before they reach the backend.
    for (const char* address : {"", "file:///etc/passwd", "--help"}) {
        WebAddresses::makerPage = address;
        WebAddresses::openMakerPage();
    }
    EXPECT_THAT(sim.backend.openedUrls, IsEmpty());
}
