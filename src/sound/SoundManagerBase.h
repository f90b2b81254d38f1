#pragma once

#include <string>

#include "sound/Snd.h"

/// Makes sounds, and sets the volume of, mutes, stops and enables all of them together.
class SoundManagerBase : public IDisposable {
public:
    explicit SoundManagerBase(double volume = 1) : managerVolume(volume) {}

    /// A volume below 0 stands for the manager's.
    std::shared_ptr<Snd> snd(std::shared_ptr<Sound> sound, double volume = -1, bool single = false,
                             bool loop = false);
    std::shared_ptr<Snd> snd(Snd::Maker maker, double volume = -1, bool single = false,
                             bool loop = false);

    /// From an MP3 of the application folder.
    std::shared_ptr<Snd> snd(const std::string& path, double volume = -1, bool single = false,
                             bool loop = false);

    void stopAll(bool fadeOut = false);
    void mute();
    void unMute();
    void dispose() override;

    double volume() const { return managerVolume; }
    void setVolume(double volume);
    bool enabled() const { return isEnabled; }
    void setEnabled(bool enabled);

protected:
    std::vector<std::shared_ptr<Snd>> sounds;

private:
    double managerVolume;
    bool isEnabled = true;
};
