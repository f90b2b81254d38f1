/*
 * Checks how a post travels through the social network: it asks for a login if there is none,
 * waits, opens its dialog on LoggedIn and runs its callback on DialogFinished. Some tests switch
 * off the scripted answers and send these events by hand to control their order; the others let
 * the script answer and call settle(). The waiting post, its callback and the last car id live in
 * the one shared manager, so they carry over between steps of a test.
 */
#include "extentions/KestrupManager.h"

#include <gmock/gmock.h>

#include <functional>

#include "game/data/Inventory.h"
#include "support/ServicesTest.h"

using enum SocialEvent::Kind;
using testing::ElementsAre;

namespace {

// The base class is constructed first, so services already exists when social is bound to it.
class KestrupManagerTest : public ServicesTest {
protected:
    KestrupManager& posts = KestrupManager::instance();
    ScriptedSocialNetwork& social = services.social;
};

}  // namespace

TEST_F(KestrupManagerTest, APostWaitsForTheLoginAndItsCallbackForTheDialog) {
    startServices();
    // With no scripted answers, login and dialog stay open until the test sends an event.
    social.onLogIn = social.onDialog = std::nullopt;
    posts.postCarUnlockedFacebook(count, 12);
    settle();
    EXPECT_EQ(social.calls.back(), "logIn");

    social.send(LoggedIn);
    // The repeated event must not post again: the waiting post is used up by the first, and
    // dialogs holds exactly one entry.
    social.send(LoggedIn);
    EXPECT_THAT(
        social.dialogs,
        ElementsAre(FeedPost{"I have new car", "I like this game", "Join game and play with me",
                             "Start play this awesome game", "https://share.test/tolvex1",
                             "https://pictures.test/tolvex/12.png"}));
    EXPECT_EQ(called, 0);
    social.send(DialogFinished);
    // Likewise the callback is given up once run, so a second finish leaves the count at 1.
    social.send(DialogFinished);
    EXPECT_EQ(called, 1);
}

TEST_F(KestrupManagerTest, EachEventKeepsOrDropsTheWaitingPostAndItsCallback) {
    struct Case {
        SocialEvent::Kind event;
        bool keepsPost;
        bool keepsCallback;
    };
    startServices();
    social.onLogIn = social.onDialog = std::nullopt;
    // Post and callback are dropped separately. After LoginFailed the later login opens no dialog,
    // yet DialogFinished still runs the callback; after DialogCancelled it is the other way round.
    for (const Case each : {Case{LoginCancelled, false, false},
                            {LoggedOut, false, false},
                            {LoginFailed, false, true},
                            {DialogCancelled, true, false},
                            {DialogFailed, true, false},
                            {RequestFailed, true, true},
                            {RawResponse, true, true}}) {
        SCOPED_TRACE(static_cast<int>(each.event));
        // The row before ended with a login. Without this reset the new post would not have to
        // wait for one.
        social.loggedIn = false;
        social.dialogs.clear();
        called = 0;
        posts.postForCarUnlockFacebook(count);
        for (const auto event : {each.event, LoggedIn, DialogFinished}) social.send(event);
        // The bool is compared as a number, so a kept post means exactly one dialog.
        EXPECT_EQ(social.dialogs.size(), each.keepsPost);
        EXPECT_EQ(called, each.keepsCallback);
    }
}

TEST_F(KestrupManagerTest, TheHighScoreIsPostedAfterTheLogin) {
    startServices();
    Inventory::instance().bucksEearned = 50;
    posts.postTotalScore();
    settle();
    ASSERT_EQ(social.dialogs.size(), 1u);
    // 50 earned becomes 67, the same rounding as for the leaderboard.
    EXPECT_EQ(social.dialogs[0].headline, "My highscore: 67");
    EXPECT_EQ(social.dialogs[0].picture, "https://pictures.test/tolvex/TheQuendry.jpg");
}

TEST_F(KestrupManagerTest, NothingReachesANetworkThatIsNotUsable) {
    social.usable = false;
    startServices();
    posts.postForCarUnlockFacebook(count);
    // Sent by hand, as no dialog was opened; even so the callback must not run.
    social.send(DialogFinished);
    EXPECT_THAT(social.calls, ElementsAre("create"));
    EXPECT_EQ(called, 0);
}

TEST_F(KestrupManagerTest, WithoutItsHostsAPostOpensNothing) {
    startServices();
    social.calls.clear();
    for (std::string* host : {&WebAddresses::shareHost, &WebAddresses::pictureHost}) {
        // Empties one host at a time and puts it back afterwards, so each is shown to be needed by
        // itself.
        const std::string kept = std::exchange(*host, "");
        posts.postForCarUnlockFacebook(count);
        *host = kept;
    }
    // Not even a login is asked for, so the hosts are checked before the network is used.
    EXPECT_THAT(social.calls, ElementsAre());
}

TEST_F(KestrupManagerTest, EachPostHasItsHeadlineAndPictureAndACarIdIsKept) {
    struct Case {
        std::function<void()> post;
        std::string headline;
        std::string picture;
    };
    startServices();
    Inventory::instance().bucksEearned = 1000;
    // The order of the rows matters. The second gives car id 7; the next two give none and 0, and
    // both must still show 7.png.
    const std::vector<Case> cases = {
        {[&] { posts.postForCarUnlockFacebook(); }, "Awesome Game", "TheQuendry.jpg"},
        {[&] { posts.postCarUnlockedFacebook(nullptr, 7); }, "I have new car", "7.png"},
        {[&] { posts.postCarUnlockedFacebook(); }, "I have new car", "7.png"},
        {[&] { posts.postCarUnlockedFacebook(nullptr, 0); }, "I have new car", "7.png"},
        {[&] { posts.postTotalScore(); }, "My highscore: 1330", "TheQuendry.jpg"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.headline);
        social.dialogs.clear();
        each.post();
        settle();
        // Stops here on a wrong count, since the lines below index the first dialog.
        ASSERT_EQ(social.dialogs.size(), 1u);
        EXPECT_EQ(social.dialogs[0].headline, each.headline);
        EXPECT_EQ(social.dialogs[0].link, "https://share.test/tolvex1");
        EXPECT_EQ(social.dialogs[0].picture, "https://pictures.test/tolvex/" + each.picture);
    }
}
