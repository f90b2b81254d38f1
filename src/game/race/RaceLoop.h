#pragma once

#include "engine/geometry/Vec2.h"
#include "game/race/ZoneTracker.h"
#include "signals/Callback.h"

class CoinObject;
class PlayerCar;

/// The race's fixed step and its rules: the clock and the time limit, the world's update in its
/// order, the camera's target, the coins paid and the hits counted. The race controller puts its
/// lights, sounds and HUD around it; the race tests run it as it is.
class RaceLoop : public Trackable {
public:
    /// Begins a race or a restart with the player's car and the level's time limit.
    void start(PlayerCar& playerCar);

    /// One step of the world, of `step` seconds. The clock runs only while `clockRuns` (after the
    /// countdown) and until the finish.
    void step(double step, bool clockRuns);

    /// Seconds from the end of the countdown, until the finish.
    double time() const { return raceTime; }

    /// What the race's timer shows: the seconds left under a time limit, else those run.
    double timerSeconds() const;

    /// With the race's seconds, at each step of the clock before the time limit is checked.
    Callback<double> clockCallback;
    /// After a coin has been paid into the race's money.
    Callback<> coinCallback;
    /// With the id of the player's item that hit a car.
    Callback<int> itemHitCallback;

private:
    void runClock(double step);
    void onCoinCollected(CoinObject& coin);
    void onItemHit(int itemId);
    void onFinish();

    PlayerCar* car = nullptr;
    ZoneTracker zones;
    Vec2 cameraTarget;
    double raceTime = 0;
    double timeLimit = 0;  // seconds; 0 for none
};
