#pragma once

#include "engine/backends/headless/services/ScriptedService.h"
#include "engine/services/CrashReporter.h"

/// A crash reporter that only notes its start.
class ScriptedCrashReporter final : public ScriptedService, public CrashReporter {
public:
    void start(bool verbose) override { request(verbose ? "start verbose" : "start"); }
};
