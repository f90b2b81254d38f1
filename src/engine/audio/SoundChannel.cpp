/*
 * Passes each call to the live voice that the Mixer finds for this handle. The `lock` beside it is
 * held until the call returns, so the output's thread cannot move the voice on meanwhile.
 */
#include "engine/audio/SoundChannel.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/Voice.h"

double SoundChannel::position() const {
    const auto [lock, voice] = Mixer::instance().find(*this);
    return voice ? voice->position() : 0;
}

double SoundChannel::volume() const {
    const auto [lock, voice] = Mixer::instance().find(*this);
    return voice ? voice->volume() : 0;
}

void SoundChannel::setVolume(double volume) const {
    const auto [lock, voice] = Mixer::instance().find(*this);
    if (voice) voice->setVolume(volume);
}

void SoundChannel::stop() const {
    const auto [lock, voice] = Mixer::instance().find(*this);
    if (voice) voice->stop();
}
