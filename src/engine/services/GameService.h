/*
 * Sets out signing in and sending scores to a leaderboard. These calls return nothing, so their
 * outcome is told through the signals.
 */
#pragma once

#include <string>

#include "signals/Signal.h"

/// A game service that keeps leaderboards.
class GameService {
public:
    virtual ~GameService() = default;

    virtual void create() = 0;
    virtual void signIn() = 0;
    virtual bool signedIn() const = 0;
    virtual void submitScore(const std::string& leaderboardId, int score) = 0;

    Signal<> signedInSignal;
    Signal<> signedOutSignal;
    Signal<int> scoreSubmittedSignal;
    /// With the reason.
    Signal<std::string> signInFailedSignal;
    Signal<std::string> scoreFailedSignal;
};
