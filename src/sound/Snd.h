#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/SoundChannel.h"
#include "interfaces/IDisposable.h"
#include "signals/Callback.h"

class Sound;

/// One playable sound with its live channels. They sound at its own volume, times its manager's,
/// times what the mute fade leaves.
class Snd : public Trackable, public IDisposable {
public:
    /// Makes the sound when it is first needed.
    using Maker = std::function<std::shared_ptr<Sound>()>;

    explicit Snd(std::shared_ptr<Sound> sound, double volume = 1, bool single = false,
                 bool loop = false);
    explicit Snd(Maker maker, double volume = 1, bool single = false, bool loop = false);
    ~Snd() override;

    /// From `startTime` milliseconds. Gives no channel when disabled, disposed or without output.
    SoundChannel play(double startTime = 0);
    void stop(bool fadeOut = false);
    void mute();
    void unMute();
    bool isPlaying() const { return !channelList.empty(); }
    void deleteChannel(SoundChannel channel);
    const std::shared_ptr<Sound>& getSound();
    void dispose() override;

    double volume() const { return ownVolume; }
    void setVolume(double volume);
    double globalVolume() const { return managerVolume; }
    void setGlobalVolume(double volume);
    bool enabled() const { return isEnabled; }
    void setEnabled(bool enabled) { isEnabled = enabled; }

    /// Whether muting and unmuting fade, and for how many seconds.
    bool smoothing() const { return fades; }
    void setSmoothing(bool smoothing) { fades = smoothing; }
    double fadeDuration() const { return fadeSeconds; }
    void setFadeDuration(double seconds) { fadeSeconds = seconds; }

    bool single;  ///< A new play first closes the live channels.
    bool loop;
    std::vector<SoundChannel> channelList;  ///< Oldest first.

private:
    double composedVolume() const;
    void applyVolume();
    void onChannelComplete(SoundChannel channel);
    void startFade();
    void onFadeTick();
    void completeFade();

    Maker maker;
    std::shared_ptr<Sound> sound;
    Callback<SoundChannel> completion{this, &Snd::onChannelComplete};
    double ownVolume;
    double managerVolume = 1;
    bool isEnabled = true;
    bool fades = true;
    double fadeSeconds = 0.25;
    bool muted = false;
    double muteRatio = 0;
    bool stopAfterMute = false;
};
