/*
 * Creates sounds and keeps a shared pointer to each in one list, so that later calls on the
 * manager reach them all. The path overload decodes the file and passes it to the shared-sound
 * overload, which wraps it in a maker; the maker overload does the real work.
 */
#include "sound/SoundManagerBase.h"

#include "engine/app/AppFolder.h"
#include "engine/audio/Sound.h"

std::shared_ptr<Snd> SoundManagerBase::snd(std::shared_ptr<Sound> sound, double volume, bool single,
                                           bool loop) {
    return snd([sound] { return sound; }, volume, single, loop);
}

std::shared_ptr<Snd> SoundManagerBase::snd(const std::string& path, double volume, bool single,
                                           bool loop) {
    return snd(Sound::decode(AppFolder::read(path), path), volume, single, loop);
}

std::shared_ptr<Snd> SoundManagerBase::snd(Snd::Maker maker, double volume, bool single,
                                           bool loop) {
    // Zero is a real volume here and does not fall back to the manager's.
    const double ownVolume = volume < 0 ? managerVolume : volume;
    const auto sound = std::make_shared<Snd>(std::move(maker), ownVolume, single, loop);
    // Earlier calls of setEnabled and setVolume could not reach this sound, so it takes over their
    // latest values before it joins the list.
    sound->setEnabled(isEnabled);
    sound->setGlobalVolume(managerVolume);
    return sounds.emplace_back(sound);
}

void SoundManagerBase::stopAll(bool fadeOut) {
    for (const auto& sound : sounds) sound->stop(fadeOut);
}

void SoundManagerBase::mute() {
    for (const auto& sound : sounds) sound->mute();
}

void SoundManagerBase::unMute() {
    for (const auto& sound : sounds) sound->unMute();
}

void SoundManagerBase::dispose() {
    for (const auto& sound : sounds) sound->dispose();
}

void SoundManagerBase::setVolume(double volume) {
    managerVolume = volume;
    for (const auto& sound : sounds) sound->setGlobalVolume(volume);
}

void SoundManagerBase::setEnabled(bool enabled) {
    isEnabled = enabled;
    for (const auto& sound : sounds) sound->setEnabled(enabled);
}
