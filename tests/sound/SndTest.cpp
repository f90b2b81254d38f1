/*
 * Checks how Snd handles its channels, loops and fades, and how SoundManager governs the sounds it
 * hands out. Time passes in sim.wait(), which moves the fades and the mixer on, so the volumes
 * expected depend on the exact waits before them. The state of the shared Mixer shows whether
 * channels were really given back.
 */
#include "sound/SoundManager.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace {

class SndTest : public EngineTest {
protected:
    std::shared_ptr<Sound> second = steadySound(SAMPLE_RATE);
};

TEST_F(SndTest, ASingleSoundHasOneChannelAndAnotherAsManyAsWerePlayed) {
    // Three plays leave one channel for a single sound and three for another.
    for (const auto& [single, channels] : {std::pair{true, 1}, {false, 3}}) {
        Snd snd(second, 1, single);
        for (int i = 0; i < 3; ++i) snd.play();
        EXPECT_EQ(std::ssize(snd.channelList), channels);
        EXPECT_EQ(Mixer::instance().liveChannels(), channels);
        snd.stop();
        EXPECT_FALSE(snd.isPlaying());
        EXPECT_EQ(Mixer::instance().liveChannels(), 0);
    }
}

TEST_F(SndTest, ALoopResumedFromAPositionPlaysTheRestAndThenLoopsFromTheStart) {
    Snd loop(second, 1, false, true);
    Snd once(second);
    once.play();
    const SoundChannel rest = loop.play(700);
    sim.wait(3.5);
    EXPECT_FALSE(once.isPlaying());
    ASSERT_EQ(loop.channelList.size(), 1u);
    EXPECT_NE(loop.channelList[0], rest);
    // Positions are in milliseconds. The rest from 700 lasts 0.3 s, which leaves 3.2 s of the 3.5
    // s: three whole passes and 200 ms of the next, on a channel other than the first.
    EXPECT_NEAR(loop.channelList[0].position(), 200, 40);
}

TEST_F(SndTest, AMuteFadesInSevenTicksAndTurnsBackFromWhereItIs) {
    Snd snd(second, 0.6, false, true);
    const SoundChannel channel = snd.play();
    snd.mute();
    sim.wait(0.14);
    EXPECT_NEAR(channel.volume(), 0.3, 1e-9);
    snd.unMute();
    // The volume climbs by 0.1 in this time from the 0.3 that it had reached, with no jump to 0.6.
    sim.wait(0.04);
    EXPECT_NEAR(channel.volume(), 0.4, 1e-9);
    sim.wait(0.3);
    EXPECT_EQ(channel.volume(), 0.6);

    snd.mute();
    sim.wait(0.26);
    EXPECT_GT(channel.volume(), 0);
    sim.wait(0.04);
    // The fade has to end on exactly 0, and the muted loop goes on playing.
    EXPECT_EQ(channel.volume(), 0);
    EXPECT_TRUE(snd.isPlaying());
}

TEST_F(SndTest, EveryStopWithAFadeEndsTheSoundUnlessAMuteCancelsIt) {
    Snd snd(second, 1, false, true);
    // Smoothing comes twice in a row to show that a play after a faded stop starts at full volume
    // again. Without it, stop(true) ends the sound at once.
    for (const bool smoothing : {true, true, false}) {
        snd.setSmoothing(smoothing);
        EXPECT_EQ(snd.play().volume(), 1);
        snd.stop(true);
        EXPECT_EQ(snd.isPlaying(), smoothing);
        sim.wait(0.35);
        EXPECT_FALSE(snd.isPlaying());
    }
    snd.setSmoothing(true);
    snd.play();
    snd.stop(true);
    // The mute takes over from the fade that would have ended the sound, so the loop survives in
    // silence.
    snd.mute();
    sim.wait(0.35);
    EXPECT_TRUE(snd.isPlaying());
}

TEST_F(SndTest, AManagerReachesItsSoundsAndTakesNewOnesAfterItWasDisposed) {
    SoundManager manager(0.5);
    const auto snd = manager.snd(second);
    const SoundChannel channel = snd->play();
    // The manager's volume multiplies the sound's own 0.5: 0.5 * 0.5 is 0.25, and 1 * 0.5 is 0.5.
    EXPECT_EQ(channel.volume(), 0.25);
    manager.setVolume(1);
    EXPECT_EQ(channel.volume(), 0.5);

    manager.setEnabled(false);
    EXPECT_FALSE(snd->play());
    EXPECT_FALSE(manager.snd(second)->play());
    manager.setEnabled(true);

    // A fade is under way when the manager is disposed, and the wait gives it time to tick on a
    // sound that has ended.
    snd->mute();
    manager.dispose();
    sim.wait(0.1);
    EXPECT_FALSE(snd->play());
    EXPECT_EQ(Mixer::instance().liveChannels(), 0);
    EXPECT_TRUE(manager.snd("sfx/ui/button.mp3")->play());
}

}  // namespace
