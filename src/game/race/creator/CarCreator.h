#pragma once

#include <vector>

#include "game/data/car/CarParams.h"
#include "signals/Signal.h"

struct StartPoints;

/// Puts the bots and the player's car into the world and onto the view of a built level.
class CarCreator {
public:
    static CarCreator& instance();

    /// Builds a bot from each of `bots` at its start point, then the player's car from the run's
    /// data. For a restarted race it only restarts the cars.
    void createAllCars(const StartPoints& carsData, std::vector<CarParams> bots);

    Signal<> completeSignal;

private:
    CarCreator() = default;
};
