/*
 * Publishes feed posts on the social network, logging the player in first when needed. A post
 * stores its callback and either opens the dialog or leaves a retry that runs after login.
 * Everything then continues in the event handler, which runs, keeps or drops these two pending
 * callbacks. Only one of each is held at a time.
 */
#include "extentions/KestrupManager.h"

#include "engine/app/Log.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/SocialNetwork.h"
#include "extentions/GameServicesManager.h"
#include "extentions/WebAddresses.h"

namespace {

constexpr const char* TAG = "[Kestrup]";
constexpr std::string_view UNSET_APP_ID = "YOUR_FACEBOOK_APP_ID";

// Builds the texts and links shared by the posts; only the headline and the picture differ. Both
// hosts must be set, which post checks first.
FeedPost feedPost(const std::string& headline, const std::string& picture = "TheQuendry.jpg") {
    return {headline,
            "I like this game",
            "Join game and play with me",
            "Start play this awesome game",
            "https://" + WebAddresses::shareHost + "/tolvex1",
            "https://" + WebAddresses::pictureHost + "/tolvex/" + picture};
}

}  // namespace

KestrupManager& KestrupManager::instance() {
    static KestrupManager manager;
    return manager;
}

void KestrupManager::init() {
    SocialNetwork* extension = DeviceServices::current().socialNetwork();
    if (!extension) {
        Log::debug(TAG, "Extension is not supported on this platform.");
        return;
    }
    Log::debug(TAG, "will create.");
    extension->create();
    Log::debug(TAG, "Extension Initialized.");
    extension->eventSignal.add({this, &KestrupManager::onEvent});

    if (BuildSettings::SOCIAL_APP_ID == UNSET_APP_ID) {
        Log::warn(TAG, "You forgot to put in Facebook ID!");
        return;
    }
    Log::debug(TAG, "Init facebook...");
    if (!extension->usableOnDevice()) {
        Log::debug(TAG, "Warning: Facebook not supported on this device.");
        return;
    }
    // Stored only after the checks above, so if one of them fails the pointer stays null and posts
    // and logins do nothing.
    network = extension;
    network->initialise(BuildSettings::SOCIAL_APP_ID);
    network->reportInstall();
    Log::debug(TAG, "iniialized.");
}

void KestrupManager::postForCarUnlockFacebook(Callback<> callback) {
    post(Post::Game, std::move(callback));
}

void KestrupManager::postCarUnlockedFacebook(Callback<> callback, int newCarId) {
    // Remembers the last car: after a post for car 7, one with the default -1 shows 7.png again.
    if (newCarId > 0) carId = newCarId;
    post(Post::NewCar, std::move(callback));
}

void KestrupManager::postTotalScore() {
    post(Post::Score, nullptr);
}

void KestrupManager::loginFacebook() {
    Log::debug(TAG, "Login facebook...");
    // Only starts the login. Its outcome comes later, through onEvent.
    if (network && !network->authenticated()) network->logIn();
    Log::debug(TAG, "done.");
}

// Opens the dialog when the player is logged in; otherwise it logs in and calls itself again
// afterwards. Without a network or either host it returns early, and the callback is dropped
// without running.
void KestrupManager::post(Post kind, Callback<> callback) {
    if (!network || !WebAddresses::isSet(WebAddresses::shareHost, "share host") ||
        !WebAddresses::isSet(WebAddresses::pictureHost, "picture host")) {
        return;
    }
    // The retry after login passes no callback, so an empty one must not overwrite the one stored
    // by the first attempt.
    if (callback) proccessPost = std::move(callback);
    if (checkLoggedInFacebook()) {
        openFeedDialog(kind);
    } else {
        // Set before the login starts, so that the LoggedIn event finds it. A second post made
        // while waiting replaces this retry, and only the later kind is posted.
        proccessLogin = {this, [this, kind] { post(kind, nullptr); }};
        loginFacebook();
    }
}

// Expects a network and a logged-in player, as post ensures. The stored callback waits for the
// DialogFinished event.
void KestrupManager::openFeedDialog(Post kind) {
    Log::debug(TAG, "posting fb feed...");
    if (kind == Post::Score) {
        const int score = GameServicesManager::totalScore();
        network->showFeedDialog(feedPost("My highscore: " + std::to_string(score)));
        return;
    }
    network->showFeedDialog(kind == Post::NewCar
                                ? feedPost("I have new car", std::to_string(carId) + ".png")
                                : feedPost("Awesome Game"));
    Log::debug(TAG, "done feed post.");
}

bool KestrupManager::checkLoggedInFacebook() const {
    // Uses the network without a null test, so callers must have made one, as post does.
    if (network->authenticated()) return true;
    Log::debug(TAG, "Not logged in!");
    return false;
}

void KestrupManager::onEvent(const SocialEvent& event) {
    using enum SocialEvent::Kind;
    switch (event.kind) {
        case DialogCancelled:
            Log::debug(TAG, "Facebook dialog '" + event.subject + "' canceled.");
            // A dialog that was cancelled or has failed drops the callback, so it cannot run when
            // a later dialog finishes.
            proccessPost = nullptr;
            break;
        case DialogFailed:
            Log::debug(TAG, "dialog err:" + event.error);
            proccessPost = nullptr;
            break;
        case DialogFinished:
            Log::debug(TAG, "fin dialog '" + event.subject + "'=" + event.result);
            // Taken out before it runs, so that a callback which starts another post does not have
            // its new callback cleared. The dialog's result is only logged and does not affect the
            // call.
            std::exchange(proccessPost, nullptr)();
            break;
        case LoggedIn:
            Log::debug(TAG, "Logged in to facebook!");
            // Emptied first, because the retry may find the player still logged out and store a
            // new retry here.
            std::exchange(proccessLogin, nullptr)();
            break;
        case LoggedOut:
            Log::debug(TAG, "Logged out of facebook.");
            // Without a login the waiting post cannot go on, so both its retry and its callback
            // are dropped.
            proccessLogin = proccessPost = nullptr;
            break;
        case LoginCancelled:
            Log::debug(TAG, "Canceled facebook login.");
            proccessLogin = proccessPost = nullptr;
            break;
        case LoginFailed:
            Log::debug(TAG, "Login failed:" + event.error + "(notify?",
                       event.shouldNotifyUser ? "true" : "false", event.userMessage + ")");
            proccessLogin = nullptr;
            break;
        case RequestFailed:
            // Only logged; a waiting login or post stays pending.
            Log::debug(TAG, "Facebook '" + event.subject + "' failed:" + event.error);
            break;
        case RawResponse:
            Log::debug(TAG, event.subject, event.result);
            break;
    }
}
