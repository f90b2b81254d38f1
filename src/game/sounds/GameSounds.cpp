/*
 * Moves sounds from the asset loader into two managers, one for music tracks and one for effects,
 * and indexes them by name for playing. init fills the bank once, and release empties it so that
 * it can be filled again. Two switches work apart from each other: setSfx changes the volume of
 * both managers, while the static sfx flag keeps playSnd from starting sounds that do not loop.
 */
#include "game/sounds/GameSounds.h"

#include "engine/app/Log.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/Mixer.h"
#include "game/GameConfig.h"

namespace {

// With a maxDistance of 800, a distance of 200 gives 600 / 400, capped to 1, and 600 gives 200 /
// 400 = 0.5. A maxDistance of 0 returns 0 before any division.
double volumeAt(double distance, double maxDistance) {
    if (distance >= maxDistance) return 0;
    return std::min(1.0, (maxDistance - distance) / (maxDistance / 2));
}

}  // namespace

void GameSounds::harwareSetup() {
    hardwareSfx = Mixer::instance().hasOutput();
}

void GameSounds::updateGlobalSFX() {
    // hardwareSfx starts out false, so harwareSetup has to run before this can switch sounds on.
    sfx = hardwareSfx && GameConfig::sfx();
    Log::debug("GameSounds::updateGlobalSFX>>", hardwareSfx, GameConfig::sfx());
}

void GameSounds::init(AssetManager& assets) {
    if (std::exchange(inited, true)) return;
    names = assets.getSoundNames();
    for (const std::string& name : names) {
        // The name alone decides: "menu_track" goes to the tracks, "coin" to the effects.
        SoundManager& manager = name.find("_track") != name.npos ? tracksMgr : sfxMgr;
        sounds[name] = manager.snd(assets.getSound(name), 1);
        assets.removeSound(name);
    }
}

void GameSounds::release() {
    // The callable may hold a handle to what it follows, which is let go here.
    listener = nullptr;
    positions.clear();
    sounds.clear();
    names.clear();
    tracksMgr.dispose();
    sfxMgr.dispose();
    inited = false;
}

void GameSounds::setSfx(bool on) {
    tracksMgr.setVolume(on ? 1 : 0);
    sfxMgr.setVolume(on ? 1 : 0);
}

void GameSounds::deactivate() {
    setSfx(false);
}

void GameSounds::activate() {
    setSfx(GameConfig::sfx());
}

void GameSounds::playSnd(std::string_view name, std::optional<Vec2> source, double maxDistance) {
    double volume = 1;
    // Without a listener or a source there is no distance, and the sound plays at full volume.
    if (listener && source) {
        volume = volumeAt((*source - listener()).length(), maxDistance);
        Log::debug("GameSounds::playSnd>>calc volume=", volume);
    }
    const auto sound = find(name);
    // A sound out of reach is not started at all, so coming closer later does not bring it in.
    if (volume == 0 || !sound) return;
    // Loops start even with the flag off; otherwise they would be missing when sound is switched
    // back on.
    if (!sound->loop && !sfx) return Log::debug("GameSounds::playSnd>>global sound disabled");

    const SoundChannel channel = sound->play();
    if (volume == 1) return;
    if (!channel) Log::debug("GameSounds::playSnd>>", "no channel for", name);
    channel.setVolume(volume);
}

void GameSounds::stopSnd(std::string_view name, bool resume) {
    const auto sound = find(name);
    if (!sound) return;
    const bool keeps = resume && sound->isPlaying();
    // The position must be read before the stop. A stored 0 tells resumeSnd that there is nothing
    // to resume.
    positions[std::string(name)] = keeps ? sound->channelList.back().position() : 0;
    sound->stop();
}

void GameSounds::resumeSnd(std::string_view name) {
    const auto kept = positions.find(name);
    if (kept != positions.end() && kept->second > 0) {
        // Resetting the position to 0 makes a second resume do nothing. The name is sure to be
        // found, since stopSnd stores positions only for sounds in the bank and release clears
        // both maps.
        find(name)->play(std::exchange(kept->second, 0));
    }
}

std::shared_ptr<Snd> GameSounds::find(std::string_view name) const {
    const auto found = sounds.find(name);
    return found != sounds.end() ? found->second : nullptr;
}

std::shared_ptr<Snd> GameSounds::startTrack(std::string_view name) {
    auto track = find(name);
    if (track) {
        track->single = track->loop = true;
        track->play();
    }
    return track;
}
