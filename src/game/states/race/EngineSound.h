#pragma once

class SoundPitch;

/// The player's engine: a loop whose pitch follows the back wheel.
class EngineSound {
public:
    /// Takes the loop of the car's skin from the race's sounds.
    explicit EngineSound(int skinId);

    /// `wheelSpin` is in radians a second.
    void update(double wheelSpin);

    /// Silent until the next `update`.
    void pause();

    /// Silent in spite of `update`, until the next `pause`.
    void stop();

private:
    SoundPitch& pitch;
    bool pitchPlaying = false;
    double prevPart = 0;  // the smoothed load, 0 to 1
};
