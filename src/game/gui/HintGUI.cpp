/*
 * Puts one sentence from a fixed table over a darkened screen, with the hint's id choosing both
 * the sentence and its box.
 */
#include "game/gui/HintGUI.h"

#include <array>

#include "game/gui/Widgets.h"

namespace {

// Indexed by the constants of HintGUI, so the order must match them: BOOSTER, 3, is the fourth
// sentence.
constexpr std::array TEXTS{
    "You got a missile. Tap this button to launch it and explode you opponent",
    "Tap and hold one this buttons to tilt your car and perform flips. More flips - more boost",
    "Tap and hold this buttons to brake or move back",
    "You can use booster start with 5 sec nitro at start. Tap this button.",
    "Upgrade your car. Better car - better results",
    "Use tilt button and rocket button to fly.\nTry ro collect all coins\nTap anywhere to start",
    "Tap and hold this button to drive.",
    "Tap jump to avoid trap.",
};

Rect textBox(int id) {
    if (id == HintGUI::BOOSTER) return {-270, 70, 540, 90};
    if (id == HintGUI::UPGRADE) return {-280, -100, 290, 200};
    return {-280, -110, 560, 180};
}

}  // namespace

HintGUI::HintGUI(int hintId) : id(hintId) {
    Widgets::dimmer(*this);
    // An id outside 0 to 7 gives the darkened screen without a sentence.
    if (id >= 0 && id < std::ssize(TEXTS)) Widgets::label(*this, textBox(id), TEXTS[id], 30);
    if (id == UPGRADE) onTouchBegan({this, [this] { removeFromParent(true); }});
}
