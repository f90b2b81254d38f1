/*
 * Counts down on the App's timer juggler, which drops the timer once finished() is true.
 */
#include "engine/app/Timer.h"

#include <algorithm>

#include "engine/app/App.h"
#include "engine/display/Juggler.h"

void Timer::start(double seconds, Callback<> callback) {
    stop();
    onTime = std::move(callback);
    period = left = seconds;
    repeats = false;
    isRunning = true;
    App::instance().timers().add(this);
}

void Timer::startRepeating(double seconds, Callback<> callback) {
    start(seconds, std::move(callback));
    repeats = true;
}

void Timer::advanceTime(double seconds) {
    left -= seconds;
    if (left > TIME_TOLERANCE) return;
    // Lateness carries over: with a period of 1, a left of -0.3 becomes 0.7. State is settled
    // before the callback, which may restart the timer.
    left = std::max(left + period, 0.0);
    isRunning = repeats;
    onTime();
}
