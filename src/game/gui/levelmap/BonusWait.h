#pragma once

#include <optional>

/// A bonus level can be raced once a day.
namespace BonusWait {

inline constexpr double DAY_MS = 86'400'000;

/// The milliseconds until the level can be raced again; none if it can be now.
std::optional<double> left(int levelId);

}  // namespace BonusWait
