#pragma once

#include <cstddef>
#include <vector>

namespace bake {

/// The samples of one channel, with full scale at 1.
using Wave = std::vector<float>;

std::size_t framesIn(double seconds);

/// Adds `part` to `sum` from a frame on; `sum` grows as needed.
void addTo(Wave& sum, const Wave& part, std::size_t start = 0, double gain = 1);

void scale(Wave& wave, double gain);
void fadeEnds(Wave& wave, double inSeconds, double outSeconds);

/// Plays it faster, and so higher, by a factor.
Wave spedUp(const Wave& wave, double factor);

/// The RMS of the loudest stretch of that length.
double loudest(const Wave& wave, double seconds);

double fromDecibels(double decibels);

}  // namespace bake
