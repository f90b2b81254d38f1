#pragma once

#include "engine/display/IAnimatable.h"
#include "signals/Callback.h"

/// Calls back after a time in which the app was active. Stops when destroyed.
class Timer : public Trackable, public IAnimatable {
public:
    void start(double seconds, Callback<> callback);
    void startRepeating(double seconds, Callback<> callback);
    void stop() { cancelCallbacks(), isRunning = false; }
    bool running() const { return isRunning; }

private:
    void advanceTime(double seconds) override;
    bool finished() const override { return !isRunning; }

    Callback<> onTime;
    double period = 0;
    double left = 0;
    bool repeats = false;
    bool isRunning = false;
};
