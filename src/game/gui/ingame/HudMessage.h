#pragma once

#include <string>

#include "engine/display/Sprite.h"
#include "engine/display/Tween.h"

class Juggler;
class MovieClip;

/// A picture that pops up in the race, stays for a moment and fades. It shows one of its frames.
class HudMessage : public Sprite {
public:
    /// Stands at the layout position of `name`, and shows the frames of that name.
    HudMessage(Juggler& clock, const std::string& name) : HudMessage(clock, name, name) {}

    /// Starts again if it is still showing. Beyond the last frame it shows the last.
    void show(int frame);

protected:
    HudMessage(Juggler& clock, const std::string& name, const std::string& framesName);

    std::shared_ptr<MovieClip> frames;

private:
    Juggler& clock;
    Tween tween;
    Callback<> fadeOut;
};
