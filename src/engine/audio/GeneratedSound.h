#pragma once

#include <span>
#include <vector>

#include "signals/Callback.h"

/// An endless sound whose frames a handler makes, a block at a time, between the game's frames.
/// It plays on one channel at a time.
class GeneratedSound {
public:
    /// The handler writes every stereo frame of the block that it is given.
    GeneratedSound(int blockFrames, Callback<std::span<float>> handler);

private:
    friend class Mixer;
    friend class Voice;

    bool wantsBlock() const;
    void makeBlock() { handler(block); }
    void queueBlock() { queue.insert(queue.end(), block.begin(), block.end()); }

    /// Takes queued frames, into `stereo` unless that is null, and returns how many there were.
    int take(float* stereo, int frames);

    Callback<std::span<float>> handler;
    std::vector<float> block;
    std::vector<float> queue;
};
