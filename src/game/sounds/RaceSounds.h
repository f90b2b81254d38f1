#pragma once

#include "game/sounds/GameSounds.h"
#include "sound/SoundPitch.h"

/// The sound bank of a race: its music, engine loops, countdown, ambience and coin jingle.
class RaceSounds : public GameSounds {
public:
    static constexpr double THEME_DELAY_MIN = 10;    // seconds
    static constexpr double THEME_DELAY_DELTA = 10;  // seconds
    static constexpr double ENGINE_MAX_VOLUME = 0.5;
    static constexpr double COIN_MAX_VOLUME = 0.5;
    static constexpr double COIN_TIME = 0.4;  // seconds

    static RaceSounds& instance();

    void init(AssetManager& assets) override;
    void release() override;
    void setSfx(bool on) override;

    /// Plays the cue that the countdown passes in its next step.
    void updateCountdown(double countdown, double step);

    /// Plays the present ambient sound if asked, moves on to the next, and returns when it is due.
    double generateThemeSfx(double baseTime, bool play = false);

    void playCoin();

    /// Runs the coin envelope, by real time.
    void advanceTime(double time);

    /// Null until the first `init`; they outlive every `release`.
    std::unique_ptr<SoundPitch> engine0Pitch;
    std::unique_ptr<SoundPitch> engine1Pitch;

    /// Null while the bank is not initialised.
    std::shared_ptr<Snd> drift;
    std::shared_ptr<Snd> boost;
    std::shared_ptr<Snd> coin;
    std::shared_ptr<Snd> explode;

private:
    void readVolumes(AssetManager& assets);
    void setUpCoin();
    std::vector<std::shared_ptr<Snd>> soundsNamed(std::string_view prefix) const;

    std::shared_ptr<Snd> track;
    std::vector<std::shared_ptr<Snd>> klaxons;
    std::vector<std::shared_ptr<Snd>> engines;
    int themeSoundNumber = 1;
    double coinTimeLeft = 0;
};
