/*
 * Shows one pooled explosion clip with its sound. create() attaches it to the front layer and the
 * reset list; spawn() places it, hands it to the race's juggler and shows it, and reset() hides
 * it, takes it off the juggler and returns it to the pool.
 */
#include "game/race/particles/ExplodeAnim.h"

#include "engine/display/Juggler.h"
#include "engine/display/Sprite.h"
#include "game/GameConfig.h"
#include "game/gfx/data/GFXStorage.h"
#include "game/race/RaceValues.h"
#include "game/race/view/RaceViewCurrent.h"
#include "game/sounds/RaceSounds.h"

namespace {

constexpr double FPS = 30;

}  // namespace

ExplodeAnim::ExplodeAnim() : MovieClip(GFXStorage::getTextures("tnt_anim"), FPS) {
    setPivot(GFXStorage::pivotOf("tnt_anim").value_or(Vec2{}));
    setLoop(false);
    setVisible(false);
    // The end of the clip takes the same path as a reset of the race.
    completeSignal.add({this, &ExplodeAnim::reset});
}

void ExplodeAnim::create() {
    RaceViewCurrent::layer(RaceViewCurrent::FRONT_LAYER).addChild(sharedFrom(this));
    RaceValues::reseted.push_back(sharedFrom(this));
}

void ExplodeAnim::spawn(double x, double y) {
    setPosition(x, y);
    stop();
    play();
    setVisible(true);
    RaceValues::raceJugler().add(this);

    auto& sounds = RaceSounds::instance();
    // In low quality a bang is left out while the one before it still sounds.
    const bool crowded = GameConfig::lowQuality && sounds.explode && sounds.explode->isPlaying();
    if (!crowded) sounds.playSnd("explode", position(), MAX_SFX_DIST);
}

void ExplodeAnim::reset() {
    pause();
    setVisible(false);
    RaceValues::raceJugler().remove(this);
    returnToPool();
}
