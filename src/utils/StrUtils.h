#pragma once

#include <string>

namespace StrUtils {

/// "01:05" for 65.9 seconds.
std::string formatTime_MM_SS(double seconds);

/// "01:01:05" for 3665.9 seconds.
std::string formatTime_HH_MM_SS(double seconds);

}  // namespace StrUtils
