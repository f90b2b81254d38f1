/*
 * Plays sounds through the one Mixer instance and checks the samples that come out, with no audio
 * device involved. A sound starts with play, moves on with render, listen or skip, and leaves its
 * channel when it ends or is stopped. The Sound tests first send waves through the MP3 encoder and
 * Sound::decode, then play the result the same way.
 */
#include <gtest/gtest.h>

#include "bake/sound/Mp3Writer.h"
#include "engine/audio/GeneratedSound.h"
#include "engine/formats/ContentError.h"
#include "support/Listening.h"

namespace {

Mixer& mixer = Mixer::instance();

/// 441 Hz, so every 100 frames close a cycle.
bake::Wave tone(int frames) {
    bake::Wave wave;
    for (int i = 0; i < frames; ++i) wave.push_back(0.5 * std::sin(i * 6.283185307 / 100));
    return wave;
}

TEST(Mixer, PlaysFromAPositionRepeatsWithoutAGapAndCompletesBetweenFrames) {
    // Each frame has its own value, a multiple of 1/2048 that a float holds exactly, so a lost or
    // doubled frame would show.
    const auto ramp = soundOf(882, [](int i) { return i / 2048.0; });
    int completions = 0;
    // Starting at 10 ms skips 441 of the 882 frames. The rest of that pass and two full repeats
    // make 441 + 2 * 882 = 2205 frames, after which silence is expected.
    const SoundChannel channel = mixer.play(ramp, 10, 2, 1, [&] { ++completions; });
    EXPECT_DOUBLE_EQ(channel.position(), 10);

    std::vector<float> stereo(std::size_t{2300} * STEREO);
    mixer.render(stereo);
    for (int i = 300; i < 2300; ++i) {
        ASSERT_FLOAT_EQ(stereo[i * STEREO + 1], i < 2205 ? (441 + i) % 882 / 2048.0 : 0) << i;
    }
    // The sound ran out inside the render above, yet its callback must not have been called from
    // there.
    EXPECT_EQ(completions, 0);
    listen(1000);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(mixer.liveChannels(), 0);
}

TEST(Mixer, SkippingKeepsTheSameTimeAsRendering) {
    const SoundChannel channel = mixer.play(steadySound(4410), 0, 1);
    // One whole pass of 4410 frames and 441 more, so the position has wrapped round to 10 ms in
    // the repeat.
    mixer.skip(4410 + 441);
    EXPECT_DOUBLE_EQ(channel.position(), 10);
    mixer.skip(4410);
    mixer.update();
    EXPECT_EQ(mixer.liveChannels(), 0);
}

TEST(Mixer, VolumeChangesAndStopsDoNotClickAndBelowZeroIsSilence) {
    const SoundChannel channel = mixer.play(steadySound(SAMPLE_RATE), 0, 0, 1, [] { FAIL(); });
    std::vector<float> heard = listen(100);
    const auto settledLevel = [&heard] {
        for (const float sample : listen(600)) heard.push_back(sample);
        return heard.back();
    };
    // The steady sound has a level of 0.5, so half volume gives 0.25, and a negative volume counts
    // as 0.
    for (const auto& [volume, level] : {std::pair{0.5, 0.25}, {-1, 0}, {1, 0.5}}) {
        channel.setVolume(volume);
        EXPECT_FLOAT_EQ(settledLevel(), level);
    }
    channel.stop();
    EXPECT_EQ(settledLevel(), 0);
    // At under 0.003 a frame, a change of 0.5 is spread over more than 160 frames, which fits in
    // the 600 that settledLevel waits.
    EXPECT_LT(largestStep(heard), 0.003);
    // Runs past the sound's full length, so a completion that came late for the stopped channel
    // would still reach FAIL.
    listen(SAMPLE_RATE);
}

TEST(Mixer, ALoudSumIsTurnedDownWithoutLosingItsShape) {
    const bake::Wave wave = tone(10000);
    for (int i = 0; i < 8; ++i) mixer.play(soundOf(10000, [&](int at) { return wave[at]; }));
    const std::vector<float> heard = listen(10000);
    EXPECT_LT(peakOf(heard), 1);
    // Eight tones of peak 0.5 add up to 4. Scaled to a peak of 0.98 they are the single wave times
    // 1.96; clipping would flatten the tops instead.
    for (int i = 1000; i < 10000; ++i) ASSERT_NEAR(heard[i], wave[i] * 1.96, 0.02);
}

TEST(Mixer, GivesNoChannelWhenFullOrWithoutOutputAndOldHandlesTouchNothing) {
    const auto sound = steadySound(1000);
    const SoundChannel first = mixer.play(sound);
    for (int i = 1; i < Mixer::MAX_CHANNELS; ++i) ASSERT_TRUE(mixer.play(sound));
    EXPECT_FALSE(mixer.play(sound));
    first.stop();
    EXPECT_TRUE(mixer.play(sound));
    // The handle is stale now that its channel was given up and a new sound started, so a second
    // stop must leave the count alone.
    first.stop();
    EXPECT_EQ(mixer.liveChannels(), Mixer::MAX_CHANNELS);

    listen(1000);
    mixer.setHasOutput(false);
    EXPECT_FALSE(mixer.play(sound));
}

TEST(Mixer, AGeneratedSoundOutlastsASlowFrame) {
    mixer.play(std::make_shared<GeneratedSound>(
        2048, [](std::span<float> block) { std::ranges::fill(block, 0.5f); }));
    for (int frame = 0; frame < 20; ++frame) {
        mixer.update();
        // 70 ms is 3087 frames, more than the 2048 the sound is made with, so a single block ready
        // in advance would run dry.
        std::vector<float> stereo(std::size_t{SAMPLE_RATE} * 70 / 1000 * STEREO);
        mixer.render(stereo);
        ASSERT_EQ(stereo.back(), 0.5f) << frame;
    }
}

TEST(Sound, ShortAndStreamedMp3sComeBackSampleExactAndLoop) {
    for (const int frames : {12300, 9 * SAMPLE_RATE}) {
        const bake::Wave wave = tone(frames);
        const bake::Wave silence(frames);
        const auto sound = Sound::decode(bake::encodeMp3({wave, silence}, SAMPLE_RATE), "a.mp3");
        ASSERT_EQ(sound->frames(), frames);

        std::vector<float> tail(std::size_t{100} * STEREO);
        // Only 75 frames are left, so fewer come back than the 100 asked for. Both lengths are
        // multiples of 100, which puts the first of them a quarter into a cycle, at the peak of
        // 0.5.
        ASSERT_EQ(sound->extract(tail, frames - 75), 75);
        EXPECT_NEAR(tail[0], 0.5, 0.03);
        EXPECT_NEAR(tail[1], 0, 0.03);

        mixer.play(sound, 0, 1);
        mixer.skip(frames - 5000);
        const std::vector<float> heard = listen(10000);
        // The loop joins at i = 5000. Lengths and offset are whole cycles, so wave[i] fits on both
        // sides of the join, and padding left by the codec would shift the second half.
        for (int i = 0; i < 10000; ++i) ASSERT_NEAR(heard[i], wave[i], 0.03) << frames << " " << i;
        mixer.skip(frames);
    }
}

TEST(Sound, BadBytesAreAContentErrorOrPlayToTheirEnd) {
    const Bytes good = bake::encodeMp3({tone(9 * SAMPLE_RATE)}, SAMPLE_RATE);
    // Nothing at all, bytes without a usable frame, a file cut off after 40 bytes, and a sound at
    // another sample rate.
    for (const Bytes& bad : {Bytes(), Bytes(5000, 0xff), Bytes(good.begin(), good.begin() + 40),
                             bake::encodeMp3({tone(5000)}, 22050)}) {
        EXPECT_THROW(Sound::decode(bad, "bad.mp3"), ContentError);
    }
    Bytes garbled(good.begin(), good.end() - 1000);
    // The first 2000 bytes stay intact so that decode accepts the file; the damage is met only
    // during playback, which must still end.
    for (std::size_t i = 2000; i < garbled.size(); i += 997) garbled[i] ^= 0x5a;
    mixer.play(Sound::decode(garbled, "garbled.mp3"));
    listen(10 * SAMPLE_RATE);
    EXPECT_EQ(mixer.liveChannels(), 0);
}

}  // namespace
