#pragma once

#include <array>

#include "game/race/obj/FlightAnim.h"

class MovieClip;

/// A flock of bats that scatters ahead of the car.
class BatsAnim : public SharedFlight<BatsAnim> {
public:
    static constexpr int BATS_COUNT = 12;
    static constexpr double DELAY = 0.3;  // the longest wait of a bat before it starts
    static constexpr double LIFE = 2;

    BatsAnim();
    void advanceTime(double time) override;

private:
    struct Bat {
        std::shared_ptr<MovieClip> anim;
        double life = 0;  // its age; negative while it waits
        double speed = 0;
        double angSpeed = 0;
    };

    void takeOff(Vec2 vel) override;

    std::array<Bat, BATS_COUNT> bats;
};
