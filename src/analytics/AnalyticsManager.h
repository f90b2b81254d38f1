#pragma once

/// Sends the game's one analytics event.
class AnalyticsManager {
public:
    static AnalyticsManager& instance();

    /// Only the first call acts.
    void init();

private:
    bool inited = false;
};
