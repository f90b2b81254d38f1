#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

/// Arithmetic on money, scores and counts, which stay between 0 and the largest int.
namespace Amounts {

/// The nearest whole amount; halves go up.
inline int rounded(double amount) {
    return static_cast<int>(std::clamp<double>(std::floor(amount + 0.5), 0, INT_MAX));
}

inline int sum(int a, int b) {
    return rounded(static_cast<double>(a) + b);
}

}  // namespace Amounts
