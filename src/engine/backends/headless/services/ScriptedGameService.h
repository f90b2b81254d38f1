/*
 * Notes each request and plans an answer that the test chose beforehand through `onSignIn` or
 * `onSubmit`. When the answer falls due, it updates the sign-in state if need be and dispatches
 * the matching signal.
 */
#pragma once

#include "engine/backends/headless/services/ScriptedService.h"
#include "engine/services/GameService.h"

/// A game service that follows a test's script.
class ScriptedGameService final : public ScriptedService, public GameService {
public:
    enum class Answer { Succeeded, Failed, Never };

    void create() override { request("create"); }
    bool signedIn() const override { return playerSignedIn; }

    void signIn() override {
        // The outcome is copied at the time of the request, so changing `onSignIn` later affects
        // only later requests.
        request("signIn", {this, [this, outcome = onSignIn] {
                               // Set before the signal, so that listeners already see the new
                               // state. Never sends no signal, but still leaves the player signed
                               // out.
                               playerSignedIn = outcome == Answer::Succeeded;
                               if (playerSignedIn) signedInSignal.dispatch();
                               if (outcome == Answer::Failed) signInFailedSignal.dispatch(REASON);
                           }});
    }

    void submitScore(const std::string& leaderboardId, int score) override {
        request("submitScore " + leaderboardId + ' ' + std::to_string(score),
                {this, [this, score, outcome = onSubmit] {
                     if (outcome == Answer::Succeeded) scoreSubmittedSignal.dispatch(score);
                     if (outcome == Answer::Failed) scoreFailedSignal.dispatch(REASON);
                 }});
    }

    bool playerSignedIn = false;
    Answer onSignIn = Answer::Succeeded;
    Answer onSubmit = Answer::Succeeded;

private:
    static constexpr const char* REASON = "refused by the script";
};
