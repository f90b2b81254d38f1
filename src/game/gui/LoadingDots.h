#pragma once

#include <string_view>

/// The word "Loading" with none to three dots, half a second each.
class LoadingDots {
public:
    std::string_view advance(double seconds) {
        timer += 2 * seconds;
        if (timer >= 4) {
            timer = 0;
        } else {
            dots = static_cast<std::size_t>(timer);
        }
        return TEXT.substr(0, TEXT.size() - 3 + dots);
    }

    /// Half seconds into the cycle.
    double phase() const { return timer; }

    static constexpr std::string_view TEXT = "Loading...";

private:
    double timer = 0;  // half seconds
    std::size_t dots = 3;
};
