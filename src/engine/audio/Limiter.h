#pragma once

#include <span>

/// Keeps the output within full scale: turns it down at once for a loud peak, and slowly up again.
/// Quieter sound passes unchanged.
class Limiter {
public:
    void apply(std::span<float> stereo);

private:
    float envelope = 0;
};
