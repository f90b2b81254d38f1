/*
 * The tests write small recipes as text, render them and measure the samples: their number,
 * loudness, pitch and silent stretches. make() does the whole path from text to wave, so a mistake
 * in the parsing and one in the rendering both come out of the same call. The remaining helpers
 * cut out a stretch of the wave by seconds and estimate its pitch.
 */
#include "bake/sound/Synthesizer.h"

#include <gmock/gmock.h>

#include "engine/formats/ContentError.h"
#include "support/Listening.h"

namespace bake {
namespace {

// Only the first recipe is rendered, and only its first wave is returned. The name given to the
// parser is the one that the messages begin with.
Wave make(const std::string& text, const std::string& scores = "") {
    const RecipeBook book = RecipeBook::parse(text, "a.sfx");
    return Synthesizer(book, scores).make(book.recipes.at(0)).at(0);
}

std::span<const float> part(const Wave& wave, double from, double seconds) {
    return std::span(wave).subspan(framesIn(from), framesIn(seconds));
}

// Counts the crossings from below zero upwards, one in each cycle of a plain tone. In 0.3 seconds
// at 500 Hz there are about 150, and one more or less shifts the result by 3.3 Hz, which the
// tolerance of 5 allows for.
double pitchOf(std::span<const float> samples) {
    int cycles = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        cycles += samples[i - 1] < 0 && samples[i] >= 0;
    return cycles * double(SAMPLE_RATE) / samples.size();
}

TEST(Synthesizer, ARecipeGivesItsLengthLoudnessAndPitches) {
    // With 500 for $1 the tone holds 500 Hz for 0.4 seconds and reaches 1000 at 0.5. Started at
    // 0.5, it is steady until 0.9 and again from 1.0, so the two pitches are measured clear of the
    // glide.
    const Wave wave = make(
        "define glide\n"
        "    sine 1 $1,.4:$1,.5:$1*2\n"
        "a 1.5 -12  # comment\n"
        "    glide 500 | at .5\n");
    ASSERT_EQ(wave.size(), framesIn(1.5));
    EXPECT_EQ(peakOf(part(wave, 0, 0.5)), 0);
    EXPECT_NEAR(decibelsOf(part(wave, 0.6, 0.8)), -12, 0.1);
    EXPECT_NEAR(pitchOf(part(wave, 0.6, 0.3)), 500, 5);
    EXPECT_NEAR(pitchOf(part(wave, 1.1, 0.3)), 1000, 5);
}

TEST(Synthesizer, TheTailOfALoopSoundsAtItsStart) {
    // The tone runs from 0.8 to 1.2 in a loop of one second, so its last 0.2 seconds belong at the
    // beginning, and the middle stays silent.
    const Wave wave = make("a 1 -12 loop\n sine .4 500 | at .8\n");
    EXPECT_GT(peakOf(part(wave, 0.1, 0.05)), 0.3);
    EXPECT_LT(peakOf(part(wave, 0.4, 0.3)), 0.001);
}

TEST(Synthesizer, ChanceAndScoresGiveTheSameSamplesEveryTime) {
    const std::string recipe = "a 1 -12\n dust .1 900?9/.5 | scatter 5 .5 3\n play 11 C E G\n";
    // Each call parses and renders anew, so the samples agree exactly only if the chance in the
    // recipe starts from the same state.
    EXPECT_EQ(make(recipe), make(recipe));
}

TEST(Synthesizer, AMistakeNamesItsFileAndLine) {
    // The second bar has three quarter notes where the metre asks for four, which the case that
    // plays score 1 runs into.
    const std::string shortBar = "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|CDEF|\n";
    for (const auto& [text, message] : {
             std::pair{" sine 1 440", "a.sfx:1: a layer without"},
             {"a 1", "a.sfx:1: expected a name"},
             {"a 1 -12\n\n sign 1 440", "a.sfx:3: unknown source"},
             {"a 1 -12\n noise 1 | | decay", "a.sfx:2: an empty stage"},
             {"a 1 -12\n noise 1 | lowpass", "a.sfx:2: lowpass needs more"},
             {"a 1 -12\n noise 1 2", "a.sfx:2: noise has too many"},
             {"a 1 -12\n noise -1", "a.sfx:2: '-1' is not a time"},
             {"a 1 -12\n sine 1 4o0", "a.sfx:2: '4o0' is not a number"},
             {"a 1 -12\n sine 1 1,.5:2,.2:3", "a.sfx:2: a curve's times"},
             {"define b\n b\na 1 -12\n b", "a.sfx:2: b is defined by itself"},
             {"define b\n noise $1\na 1 -12\n b", "a.sfx:2: nothing is given for $1"},
             {"a 1 -12\n noise 1 | gain 0", "a.sfx: a is silent"},
             {"a 1 -12\n score 1", "a.sfx:2: in the score"},
             {"a 1 -12\n score 2", "a.sfx:2: "},
         }) {
        EXPECT_THAT([&] { make(text, shortBar); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith(message)));
    }
}

}  // namespace
}  // namespace bake
