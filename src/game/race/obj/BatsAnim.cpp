/*
 * Scatters a flock from one point, each bat with its own delay, speed and curve. Take-off rewinds
 * the bats and draws new values; advanceTime then moves those whose time has come and signals
 * completion when none is left.
 */
#include "game/race/obj/BatsAnim.h"

#include "engine/display/MovieClip.h"
#include "game/gfx/data/GFXStorage.h"
#include "game/sounds/RaceSounds.h"
#include "utils/MyMath.h"

namespace {

constexpr double FPS = 30;
constexpr double HEADING_VARIANT = PI / 3;
constexpr double MIN_LEAD = 300;  // speed above the car's
constexpr double MAX_LEAD = 500;
constexpr double TURN_RATE = 1;

}  // namespace

BatsAnim::BatsAnim() {
    for (Bat& bat : bats) {
        bat.anim = GFXStorage::makeClip("bat_anim", FPS);
        addChild(bat.anim);
    }
}

void BatsAnim::takeOff(Vec2 vel) {
    for (Bat& bat : bats) {
        bat.anim->setVisible(false);
        bat.anim->setPosition(0, 0);
        bat.anim->setCurrentFrame(0);
        bat.anim->setRotation(MyMath::rand(vel.angle(), HEADING_VARIANT));
        // Ages start between -0.3 and 0, so bats appear one by one and the last is gone within
        // about 2.3 seconds.
        bat.life = -DELAY * Random::next();
        bat.speed = vel.length() + Random::between(MIN_LEAD, MAX_LEAD);
        bat.angSpeed = Random::next() < 0.5 ? -TURN_RATE : TURN_RATE;
    }
    RaceSounds::instance().playSnd("bats");
}

void BatsAnim::advanceTime(double time) {
    bool anyLeft = false;
    for (Bat& bat : bats) {
        bat.life += time;
        // A waiting bat has a negative age and counts as left, which keeps the flight from ending
        // early.
        anyLeft = anyLeft || bat.life <= LIFE;
        MovieClip& anim = *bat.anim;
        anim.setVisible(bat.life > 0 && bat.life <= LIFE);
        if (!anim.visible()) continue;
        anim.setRotation(anim.rotation() + time * bat.angSpeed);
        anim.setPosition(anim.position() + Vec2::polar(time * bat.speed, anim.rotation()));
        anim.advanceTime(time);
    }
    if (!anyLeft) completeSignal.notify();
}
