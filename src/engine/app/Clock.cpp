/*
 * Converts the backend's clocks from seconds to milliseconds, and needs a running App.
 */
#include "engine/app/Clock.h"

#include <cmath>

#include "engine/app/App.h"

namespace Clock {

double runTimeMs() {
    return std::floor(App::instance().backend().runTimeSeconds() * 1000);
}

double epochMs() {
    return std::floor(App::instance().backend().epochSeconds() * 1000);
}

double localMidnightMs() {
    constexpr double DAY = 86400;
    const Backend& backend = App::instance().backend();
    const double now = backend.epochSeconds();
    const double offset = backend.utcOffsetSeconds(now);
    // With an offset of 7200 s, a now of 100000 is 107200 local, whose day began at 86400, or
    // 79200 since the epoch.
    const double midnight = std::floor((now + offset) / DAY) * DAY;
    // The clocks may have changed since midnight.
    return (midnight - backend.utcOffsetSeconds(midnight - offset)) * 1000;
}

}  // namespace Clock
