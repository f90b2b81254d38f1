#pragma once

#include <array>

class DisplayObject;
class InGameGUI;
class Simulator;

/// The buttons that a driver wants down in one frame.
struct Buttons {
    int tilt = 0;  ///< -1 lifts the nose, 1 drops it.
    bool boost = false;
    bool brake = false;
    bool jump = false;
    bool item = false;
};

/// A player's fingers on the HUD's own buttons. Its touches arrive with the next frame.
class Thumbs {
public:
    explicit Thumbs(Simulator& sim);

    /// Presses and lifts until these are held, as far as the level has them.
    void hold(const Buttons& wanted);

    /// Taps what an open hint asks for, which takes some frames; false if none is open.
    bool answerHint();

private:
    enum Control { BACK_TILT, FRONT_TILT, BOOST, BRAKE, JUMP, ITEM, COUNT };

    struct Pad {
        DisplayObject* button = nullptr;
        bool down = false;
    };

    void set(Control control, bool down);

    Simulator& sim;
    InGameGUI* hud;
    std::array<Pad, COUNT> pads;
};
