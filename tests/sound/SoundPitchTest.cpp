/*
 * Checks SoundPitch by listening to the mixer's output. Most sources are a ramp in which the value
 * of a sample is its frame number, so what is heard tells which frame was read. From that follow
 * the rate, the wrap and the place where a stopped sound goes on.
 */
#include "sound/SoundPitch.h"

#include <gtest/gtest.h>

#include "support/Listening.h"

namespace {

constexpr int BLOCK = SoundPitch::BLOCK_SIZE;
// soundOf() multiplies by 32768, so frame n is stored as the whole number n, without rounding.
constexpr double SLOPE = 1.0 / 32768;

/// Half a second whose samples tell their position; it wraps after frame 20 000.
std::shared_ptr<Sound> ramp() {
    return soundOf(SAMPLE_RATE / 2, [](int frame) { return frame * SLOPE; });
}

TEST(SoundPitch, ReadsItsSourceAtTheRate) {
    // A negative rate counts as 0. At 0.1 the reading falls between frames, and the nearest frame
    // could be off by 7.6e-6, so the tolerance demands interpolation.
    for (const auto& [rate, speed] : {std::pair{1.0, 1.0}, {0.1, 0.1}, {1.5, 1.5}, {-2, 0}}) {
        SoundPitch pitch(ramp(), 0.5);
        pitch.play(rate);
        const std::vector<float> heard = listen(4 * BLOCK);
        for (int i = 300; i < 4 * BLOCK; ++i) {
            ASSERT_NEAR(heard[i], 0.5 * i * speed * SLOPE, 1e-6) << rate << " " << i;
        }
    }
}

TEST(SoundPitch, StartsAgainAfterTheBlockThatCrossesTheWrapPointWithoutAClick) {
    SoundPitch pitch(ramp());
    pitch.play();
    const std::vector<float> heard = listen(12 * BLOCK);
    // The tenth block crosses frame 20 000 and still plays to its end; the next one starts over.
    EXPECT_FLOAT_EQ(heard[10 * BLOCK - 1], (10 * BLOCK - 1) * SLOPE);
    EXPECT_FLOAT_EQ(heard[10 * BLOCK + 200], 200 * SLOPE);
    // A bare jump back to the start would be a step of over 0.6.
    EXPECT_LT(largestStep(heard), 0.01);
}

TEST(SoundPitch, WhatLiesPastTheEndOfTheSourceIsSilence) {
    SoundPitch pitch(steadySound(1000));
    pitch.play(2);
    const std::vector<float> heard = listen(BLOCK);
    // At rate 2, sample 499 reads frame 998, and sample 500 would read frame 1000, the first past
    // the end.
    EXPECT_EQ(heard[499], 0.5f);
    EXPECT_EQ(peakOf(std::span(heard).subspan(500)), 0);
}

TEST(SoundPitch, GoesOnFromWhereItStoppedOnOneChannel) {
    SoundPitch pitch(ramp());
    pitch.play();
    const float reached = listen(2 * BLOCK).back();
    pitch.stop();
    EXPECT_EQ(listen(BLOCK).back(), 0);
    pitch.play();
    // Playing again while it sounds must not open a second channel.
    pitch.play(0);
    EXPECT_GT(listen(BLOCK).back(), reached);
    EXPECT_EQ(Mixer::instance().liveChannels(), 1);
}

}  // namespace
