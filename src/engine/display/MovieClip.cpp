/*
 * Turns passed seconds into a time counted in frames, whose whole part picks the texture to show.
 * Reaching the end sends the signal before the clip loops or rests on its last frame.
 */
#include "engine/display/MovieClip.h"

#include <algorithm>
#include <cmath>

MovieClip::MovieClip(Textures textures, double framesPerSecond)
    : Image(textures.empty() ? nullptr : textures.front()),
      frames(std::move(textures)),
      fps(framesPerSecond) {}

void MovieClip::setCurrentFrame(int index) {
    show(index);
    time = frame;
}

void MovieClip::stop() {
    playing = false;
    setCurrentFrame(0);
}

void MovieClip::show(int index) {
    if (frames.empty()) return;
    index = std::clamp(index, 0, numFrames() - 1);
    if (index == frame) return;
    frame = index;
    setTexture(frames[frame]);
}

void MovieClip::advanceTime(double seconds) {
    if (!isPlaying() || frames.empty() || !(seconds > 0)) return;
    time += seconds * fps + TIME_TOLERANCE;
    if (time < numFrames()) return show(static_cast<int>(time));

    // With 10 frames, a time of 23.5 leaves 3.5 over: frame 3 shows next, and the signal is sent
    // once for both rounds.
    const double beyond = std::fmod(time, numFrames());
    time = numFrames();
    show(numFrames() - 1);
    // A listener may drop the last reference to the clip, which is still read below.
    const auto self = keepAlive();
    completeSignal.notify();
    // A listener may have stopped the clip, or sent it elsewhere.
    if (loops && playing && time == numFrames()) {
        time = beyond;
        show(static_cast<int>(time));
    }
}

void MovieClip::dispose() {
    frames.clear();
    completeSignal.removeAll();
    Image::dispose();
}
