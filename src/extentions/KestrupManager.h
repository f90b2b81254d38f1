#pragma once

#include <string>

#include "signals/Callback.h"

class SocialNetwork;
struct SocialEvent;

/// Posts on the social network, logging the player in first where that is needed. A callback runs
/// once, when a feed dialog has finished; without the network nothing happens.
class KestrupManager : public Trackable {
public:
    static KestrupManager& instance();

    void init();

    /// Posts the game itself.
    void postForCarUnlockFacebook(Callback<> callback = nullptr);
    /// Posts a new car; without an id, the car of the last such post.
    void postCarUnlockedFacebook(Callback<> callback = nullptr, int newCarId = -1);
    void postTotalScore();

    void loginFacebook();

private:
    enum class Post { Game, NewCar, Score };

    void post(Post kind, Callback<> callback);
    void openFeedDialog(Post kind);
    bool checkLoggedInFacebook() const;
    void onEvent(const SocialEvent& event);

    SocialNetwork* network = nullptr;  // null unless it has been initialised
    Callback<> proccessLogin;
    Callback<> proccessPost;
    int carId = 0;
};
