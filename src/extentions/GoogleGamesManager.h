#pragma once

class GameService;

/// Signs the player in to the game service, and submits scores to the game's one leaderboard.
class GoogleGamesManager {
public:
    static GoogleGamesManager& instance();

    void init();
    void signIn();
    /// The score is dropped unless the player is signed in.
    void submitScore(int score);

private:
    bool checkSignedIn() const;

    GameService* service = nullptr;
};
