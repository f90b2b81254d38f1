#pragma once

class CarStats;

/// What a finish has earned, and which save stores it has changed without writing them.
struct RaceResults {
    static constexpr int PRIZE_PER_HIT = 10;

    /// Judges the current missions, unlocks the next level and pays the player.
    static RaceResults process(int place, double raceTime, const CarStats& stats);

    void flush() const;

    int total = 0;          ///< Bucks.
    bool roulette = false;  ///< The primary mission was won, and with it the free boxes.
    bool flushMoney = false;
    bool flushMissions = false;
    bool flushSaves = false;
};
