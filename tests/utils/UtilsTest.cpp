/*
 * Checks the race timer's text, the two ways to normalise an angle, and the life of a
 * SafeURLLoader from load to answer.
 */
#include <gtest/gtest.h>

#include "net/SafeURLLoader.h"
#include "playtest/Simulator.h"
#include "utils/MyMath.h"
#include "utils/StrUtils.h"

namespace {

TEST(Utils, TheRaceTimerShowsWholeMinutesAndSeconds) {
    // Time below zero shows as zero, fractions are cut off, and 6000 s gives three digits of
    // minutes.
    for (auto [seconds, text] :
         {std::pair{-0.01, "00:00"}, {59.9, "00:59"}, {61, "01:01"}, {6000, "100:00"}}) {
        EXPECT_EQ(StrUtils::formatTime_MM_SS(seconds), text);
    }
}

TEST(Utils, OnlyTheSecondNormalisationTakesOffMoreThanOneTurn) {
    // One turn off 3.5 PI leaves 1.5 PI; the second function takes off two and gets -0.5 PI.
    EXPECT_NEAR(MyMath::normalizeAngle(3.5 * PI), 1.5 * PI, 1e-9);
    EXPECT_NEAR(MyMath::normalizeAngle2(3.5 * PI), -0.5 * PI, 1e-9);
    EXPECT_NEAR(MyMath::normalizeAngle2(-5.5 * PI), 0.5 * PI, 1e-9);
}

TEST(SafeURLLoader, AnswersLaterThroughOneHandlerAndThenLetsItselfGo) {
    Simulator sim;
    for (auto [path, expected] : {std::pair{"cars/1", "data"}, {"cars/absent", "error"}}) {
        std::string answer;
        // The test holds just a weak pointer, so the loader must keep itself alive until it has
        // answered.
        const std::weak_ptr loader = SafeURLLoader::load(
            path, [&] { answer += "data"; }, [&] { answer += "error"; });
        EXPECT_EQ(answer, "");
        sim.frames(2);
        EXPECT_EQ(answer, expected);
        EXPECT_TRUE(loader.expired());
    }
}

}  // namespace
