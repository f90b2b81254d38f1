#pragma once

#include <optional>

#include "playtest/race/DrivingNotes.h"
#include "playtest/race/Steering.h"

/// Decides, frame by frame, which buttons a decent player would hold in the race that is on.
class AutoDriver {
public:
    enum class Flips { Back = -1, None = 0, Front = 1 };

    /// Flips the way that the secondary mission needs.
    explicit AutoDriver(DrivingNotes notes);

    Buttons decide();

    Flips flips = Flips::Front;

private:
    Buttons drive(const DrivingNotes::Advice& advice);
    int tiltInTheAir(bool mayFlip);
    int tiltOnTheGround() const;
    bool trapAhead() const;
    bool wantsItem() const;
    std::optional<Buttons> getUnstuck();

    Buttons fly();
    std::optional<Vec2> nextCoin() const;

    const PlayerCar& car;
    DrivingNotes notes;
    Steering steering;

    double airTime = 0;
    double uprightAtTakeOff = 0;
    int plannedFlips = 0;
    double itemHeldFor = 0;
    double farthest = 0;
    double stuckFor = 0;
    double throttle = 0;
};
