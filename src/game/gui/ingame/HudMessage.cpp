/*
 * Plays a pop and then a fade with a single tween, which show can restart at any point, so the
 * clock must drop the tween before the message is destroyed.
 */
#include "game/gui/ingame/HudMessage.h"

#include "engine/display/Juggler.h"
#include "engine/display/MovieClip.h"
#include "game/gui/ingame/HudArt.h"

namespace {

constexpr double START_SCALE = 0.1;
constexpr double POP_TIME = 0.25;
constexpr double STAY_TIME = 0.5;
constexpr double FADE_TIME = 0.5;

}  // namespace

HudMessage::HudMessage(Juggler& hudClock, const std::string& name, const std::string& framesName)
    : frames(HudArt::frames(*this, framesName, {})), clock(hudClock) {
    setPosition(HudArt::position(name));
    setTouchable(false);
    setVisible(false);
    // Runs when the pop ends and reuses the same tween: 0.25 + 0.5 + 0.5 gives 1.25 seconds in
    // all.
    fadeOut = {this,
               [this] { clock.add(&tween.reset(this, FADE_TIME).delay(STAY_TIME).fadeTo(0)); }};
}

void HudMessage::show(int frame) {
    frames->setCurrentFrame(frame);
    setVisible(true);
    setAlpha(0);
    setScale(START_SCALE);
    tween.reset(this, POP_TIME, Easing::EaseOutBack).scaleTo(1).fadeTo(1).onComplete(fadeOut);
    clock.add(&tween);
}
