#pragma once

#include "game/race/obj/FlightAnim.h"

class MovieClip;

/// A crow that flies up and to the right, for one pass of its frames.
class CrownAnim : public SharedFlight<CrownAnim> {
public:
    CrownAnim();
    void advanceTime(double time) override;

private:
    void takeOff(Vec2 vel) override;

    std::shared_ptr<MovieClip> anim;
};
