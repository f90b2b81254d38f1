#pragma once

#include <string>

#include "signals/Signal.h"

/// What a feed dialog offers to post.
struct FeedPost {
    std::string headline;
    std::string caption;
    std::string message;
    std::string description;
    std::string link;
    std::string picture;

    bool operator==(const FeedPost&) const = default;
};

/// An answer of the social network. Each kind fills the fields that it has.
struct SocialEvent {
    enum class Kind {
        DialogCancelled,
        DialogFailed,
        DialogFinished,
        LoggedIn,
        LoggedOut,
        LoginCancelled,
        LoginFailed,
        RequestFailed,
        RawResponse,
    };

    Kind kind = Kind::RawResponse;
    std::string subject;  ///< The kind of dialog, or the path of the request.
    std::string result;   ///< JSON text.
    std::string error;
    bool shouldNotifyUser = false;
    std::string userMessage;
};

/// A social network that the player can log in to and post on.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    virtual void create() = 0;
    virtual bool usableOnDevice() const = 0;
    virtual void initialise(const std::string& appId) = 0;
    virtual void reportInstall() = 0;
    virtual bool authenticated() const = 0;
    virtual void logIn() = 0;
    virtual void showFeedDialog(const FeedPost& post) = 0;

    Signal<SocialEvent> eventSignal;
};
