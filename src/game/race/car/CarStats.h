#pragma once

/// What the player's car achieved in one race, by which the second mission is judged.
class CarStats {
public:
    /// Zeroes the achievements, and keeps what `counter` counts.
    void reset() { *this = {.destType = destType, .hidden = hidden, .coin = coin}; }

    /// Records a landing after `turns` flips, at least one.
    void addFlips(int turns, bool front);

    /// The statistic that a type of secondary mission measures; 0 for an unknown type.
    double getByMission(int type) const;

    // Landings, not turns.
    int flip = 0;
    int backFlip = 0;
    int frontFlip = 0;
    int doubleFlip = 0;
    int tripleFlip = 0;
    int megaFlip = 0;
    int combo = 0;

    // Seconds.
    double airTime = 0;
    double airTimeMax = 0;
    double boostTime = 0;

    // What `counter` counts: broken props of one type, secrets or coins.
    int destType = -1;
    bool hidden = false;
    bool coin = false;
    int counter = 0;
};
