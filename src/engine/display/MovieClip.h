#pragma once

#include "engine/display/IAnimatable.h"
#include "engine/display/Image.h"

/// A flipbook. It starts out playing and looping, and moves on when a clock advances it.
class MovieClip : public Image, public IAnimatable {
public:
    /// No frames is a ContentError.
    explicit MovieClip(Textures frames, double fps = 12);

    int numFrames() const { return static_cast<int>(frames.size()); }
    int currentFrame() const { return frame; }

    /// Clamped to the frames there are.
    void setCurrentFrame(int index);

    void setLoop(bool loop) { loops = loop; }
    void play() { playing = true; }
    void pause() { playing = false; }

    /// Pauses and goes back to the first frame.
    void stop();
    bool isPlaying() const { return playing && !isComplete(); }

    /// Whether a clip that does not loop has shown its last frame out.
    bool isComplete() const { return !loops && time >= numFrames(); }

    void advanceTime(double seconds) override;
    void dispose() override;

    /// Sent when the last frame's time is over, while that frame still shows.
    Signal<> completeSignal;

private:
    void show(int index);

    Textures frames;
    double fps;
    double time = 0;  // in frames
    int frame = 0;
    bool loops = true;
    bool playing = true;
};
