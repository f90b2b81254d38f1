#pragma once

#include <optional>

#include "engine/geometry/Vec2.h"

class PlayerCar;

/// A driver's feel for the player's car: where it will come down, and how to turn it in time.
/// Angles are radians that keep counting over full turns, like the car's rotation.
class Steering {
public:
    struct Landing {
        double time;   ///< Seconds from now.
        double slope;  ///< Of the ground there.
    };

    explicit Steering(const PlayerCar& car);

    /// Whether any part touches anything at this moment.
    bool touching() const;

    /// Follows the arc of a free flight; none if it meets nothing for several seconds.
    std::optional<Landing> predictLanding() const;
    std::optional<double> slopeBelow() const;

    /// The angle of the same heading that is nearest to the car's rotation.
    double nearest(double angle) const;

    /// Seconds to come to rest at this rotation.
    double timeToTurn(double target) const;

    /// The tilt that gets there soonest.
    int tiltTowards(double target) const;

    double mass() const { return totalMass; }

private:
    const PlayerCar& car;
    double totalMass = 0;
    double spinUp;  // radians a second, each second
};
