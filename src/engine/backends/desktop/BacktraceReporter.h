#pragma once

#include "engine/services/CrashReporter.h"

/// Prints the call stack to stderr on a fatal signal, and then lets the signal end the program.
class BacktraceReporter final : public CrashReporter {
public:
    void start(bool verbose) override;
};
