#pragma once

#include <memory>
#include <vector>

#include "game/race/car/BotCar.h"
#include "game/race/car/PlayerCar.h"

class MovieClip;

/// The roster of the race's cars, which live for the whole run, and their order.
class RaceCars {
public:
    static RaceCars& instance();

    /// One race step of the player's car and the bots, and then of the places and the marker.
    void update(double step);

    /// Switches driving on or off for every car in the race.
    void setDrive(bool value);

    /// Appends the other cars within `distance` and, unless `angle` is 0, less than `angle` off the
    /// car's heading. Tells whether `found` holds any.
    bool findCarTarget(const Car& from, double distance, std::vector<Car*>& found,
                       double angle = 0) const;

    void stopCars();
    void resetCars();

    /// Shows the player's place above the player's car.
    void placeSign();

    std::unique_ptr<PlayerCar> car;
    std::vector<std::unique_ptr<BotCar>> bots;  ///< Those from `botsCount` on sit this race out.
    int botsCount = 0;
    std::shared_ptr<MovieClip> playerSign;

private:
    RaceCars() = default;

    /// The player's car and then the bots in the race.
    template <class Visit>
    void forEachCar(Visit visit) const;
};
