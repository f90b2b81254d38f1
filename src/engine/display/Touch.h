#pragma once

#include "engine/app/Input.h"

class DisplayObject;

/// One step of one finger. It goes to the object that the finger came down on, wherever the finger
/// is now, and then to each of that object's ancestors.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  ///< On the stage; `globalToLocal` gives it in an object's units.
    Vec2 previous;
    DisplayObject* target = nullptr;
    bool cancelled = false;  ///< Ended by the app's deactivation, not by the player.

    bool began() const { return phase == TouchPhase::Began; }
    bool moved() const { return phase == TouchPhase::Moved; }
    bool ended() const { return phase == TouchPhase::Ended; }
};
