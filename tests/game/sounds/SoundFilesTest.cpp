/*
 * Measures the shipped sound files themselves: peaks, edges, loudness, musical length and smooth
 * looping. Files under "sfx/" are read from the application folder and the others from data
 * embedded in the program, and both are decoded to stereo samples. The first two tests examine
 * decoded samples directly, while the last two listen to the mixer's output, where looping and
 * changes of rate take effect.
 */
#include "engine/app/AppFolder.h"
#include "engine/app/Embedded.h"
#include "game/sounds/BuiltInSound.h"
#include "sound/SoundPitch.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace {

class SoundFiles : public EngineTest {
protected:
    static std::shared_ptr<Sound> open(const std::string& path) {
        return path.starts_with("sfx/") ? Sound::decode(AppFolder::read(path), path)
                                        : Sound::decode(embeddedFile(path), path);
    }

    static std::vector<float> samplesOf(const Sound& sound) {
        // Each frame holds one sample per channel, so the buffer needs frames times channels.
        std::vector<float> stereo(std::size_t(sound.frames()) * STEREO);
        sound.extract(stereo, 0);
        return stereo;
    }
};

TEST_F(SoundFiles, NoneClipsOrClicksAtItsEndsAndAllAreAboutAsLoud) {
    std::vector<std::string> paths = AppFolder::filesAt("sfx");
    ASSERT_GE(paths.size(), 80u);
    for (const BuiltInSound& sound : {CoinsSnd, Engine0Sound, Engine1Sound}) {
        paths.push_back(sound.file);
    }
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const std::vector<float> samples = samplesOf(*open(path));
        const std::span all(samples);
        EXPECT_LT(peakOf(all), 0.97);
        // The first and last frame must lie near zero, because a jump from or to silence is heard
        // as a click.
        EXPECT_LT(peakOf(all.first(STEREO)), 0.05);
        EXPECT_LT(peakOf(all.last(STEREO)), 0.05);

        // Loudness is taken from the loudest fifth of a second, with windows overlapping by three
        // quarters, so silence around a short effect does not lower it. A file shorter than one
        // window keeps the starting -100 and fails.
        constexpr std::size_t WINDOW = std::size_t{SAMPLE_RATE} / 5 * STEREO;
        double loudest = -100;
        for (std::size_t at = 0; at + WINDOW <= all.size(); at += WINDOW / 4) {
            loudest = std::max(loudest, decibelsOf(all.subspan(at, WINDOW)));
        }
        EXPECT_NEAR(loudest, -15, 7);
    }
}

TEST_F(SoundFiles, TheMusicIsLongAndItsBeatRunsOnAcrossTheLoop) {
    for (const auto& [name, beatsAMinute] :
         {std::pair{"menu_track", 108}, {"game_track_0", 160}, {"game_track_1", 144}}) {
        SCOPED_TRACE(name);
        const auto sound = open(std::string("sfx/tracks/") + name + ".mp3");
        EXPECT_GE(sound->length(), 45000);
        // Counts bars of four beats: 60 seconds at 108 beats a minute would be 27 bars. The length
        // has to be a multiple of four bars for the loop to stay in time.
        const double bars = sound->length() / 60000 * beatsAMinute / 4;
        // The remainder is taken to the nearest multiple, so 23.9995 bars give -0.0005 and not
        // almost 4.
        EXPECT_NEAR(std::remainder(bars, 4), 0, 0.001);

        // A recipe longer than its score would end in silence.
        const std::vector<float> samples = samplesOf(*sound);
        const std::span all(samples);
        constexpr int FIFTH_OF_A_SECOND = SAMPLE_RATE / 5 * STEREO;
        EXPECT_GT(decibelsOf(all.first(FIFTH_OF_A_SECOND)), decibelsOf(all) - 12);
        EXPECT_GT(decibelsOf(all.last(FIFTH_OF_A_SECOND)), decibelsOf(all) - 12);
    }
}

TEST_F(SoundFiles, TheCoinLoopIsHeardWhereverItIsOpened) {
    Mixer::instance().play(CoinsSnd.decode(), 0, 2);
    // Listens in tenths of a second, so a gap in the loop shows as one quiet piece instead of
    // being averaged away.
    for (int i = 0; i < 20; ++i) EXPECT_NEAR(decibelsOf(listen(SAMPLE_RATE / 10)), -18, 4) << i;
}

TEST_F(SoundFiles, TheEnginesRunEvenlyThroughTheirWrapAtEveryRate) {
    for (const BuiltInSound& engine : {Engine0Sound, Engine1Sound}) {
        const char* name = engine.file;
        const auto sound = engine.decode();
        Mixer::instance().play(sound);
        // The largest jump between neighbouring samples at the sound's own rate is the yardstick
        // for the pitched runs.
        const float ownStep = largestStep(listen(sound->frames()));
        for (const double rate : {0.1, 0.45, 1.0, 1.5}) {
            SCOPED_TRACE(name + (" at " + std::to_string(rate)));
            SoundPitch pitch(sound);
            pitch.play(rate);
            const std::vector<float> heard = listen(sound->frames() / rate);
            // Played at half the rate, neighbouring samples lie half as far apart in the source,
            // so the largest step shrinks with the rate. A click at the wrap would exceed this,
            // and the small constant allows for rounding.
            EXPECT_LT(largestStep(heard), ownStep * rate * 1.05 + 0.005);
            // Scaled so that a window covers the same stretch of the engine at each rate: 20480
            // samples at 0.1, 2048 at 1 and 1365 at 1.5.
            const std::size_t window = 2048 / rate;
            for (std::size_t at = 0; at + window < heard.size(); at += window) {
                ASSERT_NEAR(decibelsOf(std::span(heard).subspan(at, window)), -20, 3.5);
            }
        }
    }
}

}  // namespace
