#pragma once

#include <optional>

#include "engine/backends/headless/services/ScriptedService.h"
#include "engine/services/SocialNetwork.h"

/// A social network that follows a test's script.
class ScriptedSocialNetwork final : public ScriptedService, public SocialNetwork {
public:
    using Kind = SocialEvent::Kind;

    void create() override { request("create"); }
    bool usableOnDevice() const override { return usable; }
    void initialise(const std::string& appId) override { request("initialise " + appId); }
    void reportInstall() override { request("reportInstall"); }
    bool authenticated() const override { return loggedIn; }
    void logIn() override { request("logIn", answer(onLogIn)); }

    void showFeedDialog(const FeedPost& post) override {
        dialogs.push_back(post);
        request("showFeedDialog", answer(onDialog));
    }

    /// Sends an event at once.
    void send(Kind kind) {
        if (kind == Kind::LoggedIn || kind == Kind::LoggedOut) loggedIn = kind == Kind::LoggedIn;
        eventSignal.dispatch({kind});
    }

    bool usable = true;
    bool loggedIn = false;
    // The events that answer a login and a dialog; without one the answer never comes.
    std::optional<Kind> onLogIn = Kind::LoggedIn;
    std::optional<Kind> onDialog = Kind::DialogFinished;
    std::vector<FeedPost> dialogs;

private:
    Callback<> answer(std::optional<Kind> kind) {
        if (!kind) return nullptr;
        return {this, [this, kind] { send(*kind); }};
    }
};
