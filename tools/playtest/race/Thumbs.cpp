/*
 * Turns the buttons wanted in a frame into touches on the HUD, and answers open hints. The
 * constructor matches HUD children to pads by name, hold compares each wish with its pad, and set
 * sends a touch only where the two differ. The pads are not read back from the game, so they stay
 * right only while these buttons are touched through the same object.
 */
#include "playtest/race/Thumbs.h"

#include <map>
#include <stdexcept>

#include "game/gui/HintGUI.h"
#include "game/gui/ingame/InGameGUI.h"
#include "playtest/Simulator.h"

Thumbs::Thumbs(Simulator& sim) : sim(sim), hud(sim.find<InGameGUI>()) {
    if (!hud) throw std::logic_error("No race is on");
    // In the order of Control, which indexes both arrays. A button that the HUD lacks leaves its
    // pad null, and set skips it.
    constexpr std::array NAMES{"back_tilt_btn", "front_tilt_btn", "boost_btn",
                               "brake_btn",     "jump_btn",       "use_item_btn"};
    for (const auto& child : hud->children()) {
        for (int control = 0; control < COUNT; ++control) {
            if (child->name() == NAMES[control]) pads[control].button = child.get();
        }
    }
}

// While item stays wanted, its pad goes down, up, down on successive calls, so every second call
// is a new press.
void Thumbs::hold(const Buttons& wanted) {
    set(BACK_TILT, wanted.tilt < 0);
    set(FRONT_TILT, wanted.tilt > 0);
    set(BOOST, wanted.boost);
    set(BRAKE, wanted.brake);
    set(JUMP, wanted.jump);
    set(ITEM, wanted.item && !pads[ITEM].down);  // it acts on the press alone
}

void Thumbs::set(Control control, bool down) {
    Pad& pad = pads[control];
    if (!pad.button || pad.down == down) return;
    pad.down = down;
    const int finger = control + 1;  // the simulator taps with finger 0
    sim.touch(down ? TouchPhase::Began : TouchPhase::Ended, pad.button->globalBounds().center(),
              finger);
}

bool Thumbs::answerHint() {
    if (!hud->hintOpen()) return false;
    static const std::map<int, const char*> CONTROLS{{HintGUI::ITEM, "use_item_btn"},
                                                     {HintGUI::FLIP, "front_tilt_btn"},
                                                     {HintGUI::BRAKE, "brake_btn"},
                                                     {HintGUI::BOOSTER, "boost_booster"},
                                                     {HintGUI::JUMP, "jump_btn"}};
    // Lifts whatever is held before the tap, which may land on one of the same buttons.
    hold({});
    const HintGUI& hint = *sim.find<HintGUI>();
    const auto named = CONTROLS.find(hint.id);
    // An id outside the table, or a control that isn't found, falls back to a tap on the hint
    // itself.
    const DisplayObject* control = named == CONTROLS.end() ? nullptr : sim.find(named->second);
    sim.tap(control ? *control : hint);
    return true;
}
