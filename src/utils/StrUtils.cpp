/*
 * Cuts a time to whole seconds and prints it in fields of at least two digits; the hour form
 * leaves its remainder to the minute form.
 */
#include "utils/StrUtils.h"

#include <algorithm>
#include <cstdio>

std::string StrUtils::formatTime_MM_SS(double seconds) {
    // Negative times become 0, and the upper bound keeps the cast within int.
    const int whole = static_cast<int>(std::clamp(seconds, 0.0, 1e9));
    char text[24];
    // Minutes do not roll over into hours: 3665 gives 61:05.
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

std::string StrUtils::formatTime_HH_MM_SS(double seconds) {
    const int whole = static_cast<int>(std::clamp(seconds, 0.0, 1e9));
    const int hours = whole / 3600;
    return (hours < 10 ? "0" : "") + std::to_string(hours) + ":" + formatTime_MM_SS(whole % 3600);
}
