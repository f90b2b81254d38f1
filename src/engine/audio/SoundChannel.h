#pragma once

#include <cstdint>

/// A handle to one playing of a sound. Once that has ended or was stopped, its calls do nothing.
class SoundChannel {
public:
    /// No channel.
    SoundChannel() = default;

    /// Whether the play gave a channel, ended since or not.
    explicit operator bool() const { return serial != 0; }
    bool operator==(const SoundChannel&) const = default;

    /// Milliseconds from the start of the sound; 0 after the end.
    double position() const;

    /// 0 after the end.
    double volume() const;

    /// 1 is the sound as it is; 0 and below are silence.
    void setVolume(double volume) const;

    /// Ends it without a completion.
    void stop() const;

private:
    friend class Mixer;
    explicit SoundChannel(std::uint64_t number) : serial(number) {}

    std::uint64_t serial = 0;
};
