#pragma once

#include "engine/backends/desktop/BacktraceReporter.h"
#include "engine/services/DeviceServices.h"

/// What a desktop has: no adverts, posts, leaderboard, notifications or analytics. Nothing is sent
/// anywhere.
class DesktopServices final : public DeviceServices {
public:
    CrashReporter* crashReporter() override { return &backtraces; }

    /// Whether an interface other than the loopback is up with an IP address.
    bool networkReachable() const override;
    std::string manufacturer() const override { return "Linux"; }

private:
    BacktraceReporter backtraces;
};
