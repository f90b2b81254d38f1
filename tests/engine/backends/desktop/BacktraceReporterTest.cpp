/*
 * Raises SIGSEGV and SIGABRT in child processes after start(false), expecting a printed stack and
 * death by that same signal.
 */
#include "engine/backends/desktop/BacktraceReporter.h"

#include <gtest/gtest.h>

#include <csignal>

TEST(BacktraceReporterDeathTest, AFatalSignalPrintsTheStackAndStillEndsTheProgram) {
    for (const int number : {SIGSEGV, SIGABRT}) {
        EXPECT_EXIT((BacktraceReporter().start(false), std::raise(number)),
                    testing::KilledBySignal(number), "Backtrace:\n.*\\[0x");
    }
}
