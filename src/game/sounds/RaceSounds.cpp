/*
 * Adds to the sound bank what a race needs: engine pitches, music, countdown cues, changing theme
 * sounds and a coin sound. init fills the bank, looks up sounds by name, reads their volumes from
 * an XML list and applies the sound setting last. release lets go of all this but the engine
 * pitches, which stay for the next init. updateCountdown and advanceTime depend on being called as
 * time passes; playCoin sets the time that advanceTime counts down.
 */
#include "game/sounds/RaceSounds.h"

#include <array>

#include "engine/app/Random.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/Sound.h"
#include "engine/formats/Xml.h"
#include "game/GameConfig.h"
#include "game/GameData.h"
#include "game/sounds/BuiltInSound.h"

namespace {

constexpr const char* VOLUMES_XML = "sounds";
constexpr double ENGINE_FIRST_VOLUME = 0.2;
constexpr double COIN_FALL_TIME = 0.2;  // seconds
// Over COIN_FALL_TIME this takes off 5 * 0.2 = 1, a whole full volume.
constexpr double COIN_FALL_RATE = 5;    // volume a second
constexpr std::array THEME_SOUNDS{"theme_sound_1", "theme_sound_2", "theme_sound_3"};

/// What sounds when the countdown passes a time.
struct Cue {
    double time;
    std::string_view voice;
    // Index into engines; unset when the cue starts no engine.
    std::optional<std::size_t> engine;
    bool klaxon = false;
};

// Listed from the highest time down, as updateCountdown stops at the first cue that fits.
constexpr Cue CUES[] = {{3, "3", 0}, {2.5, "", {}, true}, {2, "2", 1}, {1.5, "", {}, true},
                        {1, "1", 2}, {0.5, "", {}, true}, {0, "go"}};
constexpr Cue LOW_QUALITY_CUES[] = {{2.9, "3"}, {2, "2"}, {1, "1"}, {0, "go"}};

}  // namespace

RaceSounds& RaceSounds::instance() {
    static RaceSounds bank;
    return bank;
}

void RaceSounds::init(AssetManager& assets) {
    GameSounds::init(assets);
    // Both pitches are made together and outlive release, so they are decoded once. They must
    // exist before readVolumes, which uses them unchecked.
    if (!engine0Pitch) {
        engine0Pitch = std::make_unique<SoundPitch>(Engine0Sound.decode(), ENGINE_FIRST_VOLUME);
        engine1Pitch = std::make_unique<SoundPitch>(Engine1Sound.decode(), ENGINE_FIRST_VOLUME);
    }
    if (!track) track = startTrack(find("game_track_0") ? "game_track_0" : "game_track_1");
    readVolumes(assets);
    if (!coin) setUpCoin();
    klaxons = soundsNamed("klaxon_");
    engines = soundsNamed("engine_start_");
    explode = find("explode");
    drift = find("drift");
    boost = find("boost");
    setSfx(GameConfig::sfx());
}

void RaceSounds::readVolumes(AssetManager& assets) {
    const auto applyItems = [this](const XmlElement& parent) {
        for (const XmlElement* item : parent.childrenNamed("item")) {
            const std::string id = item->attribute("id").value_or("");
            const std::optional<double> volume = item->number("volume");
            // An item without a volume leaves its sound as it is, and an id that fits nothing has
            // no effect.
            if (!volume) continue;
            if (id == "engine0Pitch") engine0Pitch->setVolume(*volume);
            if (id == "engine1Pitch") engine1Pitch->setVolume(*volume);
            if (const auto sound = find(id)) sound->setVolume(*volume);
        }
    };
    const XmlElement& volumes = assets.requireXml(VOLUMES_XML);
    // The common items go first, so that the theme's own can override them.
    applyItems(volumes);
    const auto themes = volumes.childrenNamed("theme");
    // themeId counts the theme elements in file order; a theme beyond them gets just the common
    // volumes.
    if (GameData::themeId >= 0 && GameData::themeId < std::ssize(themes)) {
        applyItems(*themes[GameData::themeId]);
    }
    // The loader has to hold the list again before the next init, which requires it.
    assets.removeXml(VOLUMES_XML);
}

void RaceSounds::setUpCoin() {
    // Here the coin is a loop that runs on at volume 0, and playCoin merely opens it for a while;
    // otherwise it is a plain sound of the bank.
    if (GameConfig::isIphone4) {
        coin = sfxMgr.snd(CoinsSnd.decode(), 0, true, true);
        coin->play();
    } else {
        coin = find("coin");
    }
}

std::vector<std::shared_ptr<Snd>> RaceSounds::soundsNamed(std::string_view prefix) const {
    std::vector<std::shared_ptr<Snd>> found;
    // Walking names rather than the map keeps the loader's order, on which the engine indexes of
    // the cues depend.
    for (const std::string& name : names) {
        if (name.starts_with(prefix)) found.push_back(find(name));
    }
    return found;
}

void RaceSounds::release() {
    coin = explode = drift = boost = track = nullptr;
    // If time were left, advanceTime would go on to use the coin that has just been set to null.
    coinTimeLeft = 0;
    klaxons.clear();
    engines.clear();
    GameSounds::release();
}

void RaceSounds::setSfx(bool on) {
    GameSounds::setSfx(on);
    // The sound may be switched before the first init, when there are no pitches yet; one test
    // covers both.
    if (engine0Pitch) {
        engine0Pitch->setVolume(on ? ENGINE_MAX_VOLUME : 0);
        engine1Pitch->setVolume(on ? ENGINE_MAX_VOLUME : 0);
    }
    // Only the loop is closed: nothing would ever open the plain coin sound again.
    if (!on && coin && coin->loop) coin->setVolume(0);
}

void RaceSounds::updateCountdown(double countdown, double step) {
    using Cues = std::span<const Cue>;
    for (const Cue& cue : GameConfig::lowQuality ? Cues(LOW_QUALITY_CUES) : Cues(CUES)) {
        // countdown is the value before the step. A cue fires in the step that takes it from above
        // the cue's time to that time or below: 3.02 with a step of 0.04 reaches 2.98 and fires
        // the cue at 3, and the next call, starting at 2.98, skips it. When a long step passes two
        // cues, only the earlier one sounds.
        if (countdown <= cue.time || countdown - step > cue.time) continue;
        // With fewer engine sounds than the cue asks for, the rest of the cue still plays.
        if (cue.engine && *cue.engine < engines.size()) engines[*cue.engine]->play();
        if (cue.klaxon && !klaxons.empty()) klaxons.front()->play();
        playSnd(cue.voice);
        return;
    }
}

double RaceSounds::generateThemeSfx(double baseTime, bool play) {
    if (play) playSnd(THEME_SOUNDS[themeSoundNumber - 1]);
    // The number moves on after playing, 1, 2, 3 and back to 1, even when play is false. A
    // baseTime of 0 starts the round again at 1.
    themeSoundNumber = baseTime == 0 ? 1 : themeSoundNumber % THEME_SOUNDS.size() + 1;
    return baseTime + THEME_DELAY_MIN + Random::next() * THEME_DELAY_DELTA;
}

void RaceSounds::playCoin() {
    if (!coin || !coin->loop) return playSnd("coin");
    // While a coin is still sounding, another one only renews its time.
    if (coinTimeLeft <= 0) coin->setVolume(COIN_MAX_VOLUME);
    coinTimeLeft = COIN_TIME;
}

void RaceSounds::advanceTime(double time) {
    // The time is above 0 only after playCoin has found a looping coin, so the coin is not null
    // below.
    if (coinTimeLeft <= 0) return;
    coinTimeLeft -= time;
    if (coinTimeLeft <= 0) {
        coin->setVolume(0);
    } else if (coinTimeLeft < COIN_FALL_TIME) {
        // The fall depends on the step: 0.04 seconds take off 5 * 0.04 = 0.2.
        coin->setVolume(std::max(0.0, coin->volume() - COIN_FALL_RATE * time));
    }
}
