#pragma once

/// Tells a developer where the program crashed.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    /// With `verbose` the reporter also logs what it does.
    virtual void start(bool verbose) = 0;
};
