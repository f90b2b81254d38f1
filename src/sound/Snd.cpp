/*
 * Plays a sound on mixer channels and keeps the volume of its live channels up to date. The volume
 * is a product of three factors, and a change to one is pushed to every live channel. Fades of all
 * sounds share one repeating timer: `startFade` adds the sound as a listener, each tick moves the
 * mute ratio, and `completeFade` takes the sound off and carries out a pending stop.
 */
#include "sound/Snd.h"

#include <cmath>
#include <limits>

#include "engine/app/Timer.h"
#include "engine/audio/Mixer.h"
#include "signals/Signal.h"

namespace {

constexpr double FADE_TICK = 0.04;  // seconds
constexpr int ENDLESS = std::numeric_limits<int>::max();
constexpr int USUAL_CHANNELS = 4;

/// The one clock of all fades, which runs only while a sound listens to it.
struct FadeTimer {
    Timer timer;
    Signal<> tickSignal;

    static FadeTimer& instance() {
        static FadeTimer clock;
        return clock;
    }

    void add(Callback<> listener) {
        tickSignal.add(std::move(listener));
        if (!timer.running()) timer.startRepeating(FADE_TICK, [this] { tick(); });
    }

    void tick() {
        tickSignal.dispatch();
        // Sounds destroyed in mid-fade have dropped out of the list by now, so they do not keep
        // the timer running.
        if (tickSignal.numListeners() == 0) timer.stop();
    }
};

}  // namespace

Snd::Snd(std::shared_ptr<Sound> source, double volume, bool isSingle, bool loops)
    : Snd(Maker([source] { return source; }), volume, isSingle, loops) {}

Snd::Snd(Maker soundMaker, double volume, bool isSingle, bool loops)
    : single(isSingle), loop(loops), maker(std::move(soundMaker)), ownVolume(volume) {
    channelList.reserve(USUAL_CHANNELS);
}

Snd::~Snd() {
    stop();
}

SoundChannel Snd::play(double startTime) {
    if (!isEnabled) return {};
    if (single) stop();
    if (!getSound()) return {};
    // A loop started midway plays to its end once, then `onChannelComplete` starts it from the
    // beginning with endless repeats.
    const int repeats = loop && startTime == 0 ? ENDLESS : 0;
    const SoundChannel channel =
        Mixer::instance().play(sound, startTime, repeats, composedVolume(), completion);
    if (channel) channelList.push_back(channel);
    return channel;
}

void Snd::stop(bool fadeOut) {
    if (fadeOut) {
        muted = stopAfterMute = true;
        startFade();
    } else {
        while (isPlaying()) deleteChannel(channelList.back());
    }
}

void Snd::mute() {
    // Turns a running fade-out into a plain mute, which keeps the channels.
    stopAfterMute = false;
    if (!std::exchange(muted, true)) startFade();
}

void Snd::unMute() {
    if (std::exchange(muted, false)) startFade();
}

// The channel is taken by value, because `stop` passes an element of the very list that is erased
// from here.
void Snd::deleteChannel(SoundChannel channel) {
    channel.stop();
    std::erase(channelList, channel);
}

const std::shared_ptr<Sound>& Snd::getSound() {
    if (!sound && maker) sound = maker();
    return sound;
}

void Snd::dispose() {
    stop();
    cancelCallbacks();
    maker = nullptr;
    sound = nullptr;
}

void Snd::setVolume(double volume) {
    if (std::exchange(ownVolume, volume) != volume) applyVolume();
}

void Snd::setGlobalVolume(double volume) {
    if (std::exchange(managerVolume, volume) != volume) applyVolume();
}

double Snd::composedVolume() const {
    return ownVolume * managerVolume * (1 - muteRatio);
}

void Snd::applyVolume() {
    for (const SoundChannel channel : channelList) channel.setVolume(composedVolume());
}

void Snd::onChannelComplete(SoundChannel channel) {
    deleteChannel(channel);
    if (loop) play();
}

void Snd::startFade() {
    if (fades) {
        // Adding the same listener twice keeps one entry, so a fade reversed midway goes on from
        // its current ratio at the same speed.
        FadeTimer::instance().add({this, &Snd::onFadeTick});
    } else {
        completeFade();
    }
}

void Snd::onFadeTick() {
    // A fade of 0.25 seconds gives 6 steps, so the ratio moves by 1/6 a tick. The minimum of one
    // step avoids a division by zero when the fade is shorter than a tick.
    const double steps = std::max(1.0, std::floor(fadeSeconds / FADE_TICK));
    muteRatio += (muted ? 1 : -1) / steps;
    if (muteRatio <= 0 || muteRatio >= 1) {
        completeFade();
    } else {
        applyVolume();
    }
}

void Snd::completeFade() {
    FadeTimer::instance().tickSignal.remove({this, &Snd::onFadeTick});
    muteRatio = muted ? 1 : 0;
    applyVolume();
    if (muted && stopAfterMute) {
        stop();
        // Without this the next play would start silent.
        muteRatio = 0;
    }
}
