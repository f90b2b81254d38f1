#pragma once

/// Turns the player's earnings into the leaderboard's score.
class GameServicesManager {
public:
    static constexpr double BUCK_TO_SCORE = 1.33;

    static GameServicesManager& instance();

    /// The points for all bucks ever earned.
    static int totalScore();

    void submitToTotalScore();
};
