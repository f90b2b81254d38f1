#pragma once

#include <string>

/// A tracker of how the game is used.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void sendEvent(const std::string& trackerId, const std::string& category,
                           const std::string& action) = 0;
};
