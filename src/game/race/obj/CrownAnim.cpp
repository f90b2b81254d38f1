/*
 * Plays a crow's clip once while moving it at a fixed velocity, whatever the car's speed. Take-off
 * rewinds the position, and the end of the clip hides the flight and signals completion.
 */
#include "game/race/obj/CrownAnim.h"

#include "engine/display/MovieClip.h"
#include "game/gfx/data/GFXStorage.h"
#include "game/sounds/RaceSounds.h"

namespace {

constexpr double FPS = 30;
// Y grows downwards, so the negative part lifts the crow.
constexpr Vec2 VELOCITY{500, -150};

}  // namespace

CrownAnim::CrownAnim() : anim(GFXStorage::makeClip("crown_anim", FPS)) {
    anim->setLoop(false);
    anim->stop();
    addChild(anim);
}

void CrownAnim::takeOff(Vec2) {
    anim->setPosition(0, 0);
    anim->stop();
    anim->play();
    RaceSounds::instance().playSnd("crow");
}

void CrownAnim::advanceTime(double time) {
    if (!anim->isPlaying()) return;
    anim->advanceTime(time);
    anim->setPosition(anim->position() + VELOCITY * time);
    if (!anim->isComplete()) return;
    setVisible(false);
    completeSignal.notify();
}
