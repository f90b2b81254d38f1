/*
 * Turns wheel spin into the playback rate of a loop; a flag decides whether an update starts the
 * loop or only retunes it.
 */
#include "game/states/race/EngineSound.h"

#include <algorithm>
#include <cmath>

#include "game/sounds/RaceSounds.h"
#include "sound/SoundPitch.h"

namespace {

constexpr double FULL_LOAD_SPIN = 85;
constexpr double SMOOTHING = 0.2;
constexpr double IDLE_RATE = 0.1;
constexpr double FULL_RATE = 1.5;

}  // namespace

EngineSound::EngineSound(int skinId)
    : pitch(skinId % 2 == 1 ? *RaceSounds::instance().engine0Pitch
                            : *RaceSounds::instance().engine1Pitch) {}

void EngineSound::update(double wheelSpin) {
    const double load = std::min(std::abs(wheelSpin) / FULL_LOAD_SPIN, 1.0);
    // Goes a fifth of the way to the new load: with `prevPart` 0 and a spin of 85, the part is 0.2
    // and the rate 0.38.
    const double part = std::lerp(prevPart, load, SMOOTHING);
    const double rate = std::lerp(IDLE_RATE, FULL_RATE, part);
    if (pitchPlaying) {
        pitch.setRate(rate);
        prevPart = part;
    } else {
        pitch.play(rate, true);
        pitchPlaying = true;
    }
}

void EngineSound::pause() {
    pitchPlaying = false;
    stop();
}

void EngineSound::stop() {
    pitch.stop();
}
