#pragma once

#include <string>

#include "signals/Callback.h"

class Notifications;

/// Keeps the free-prize reminder armed, and knows whether the network is reachable.
class DovmiraManager : public Trackable {
public:
    static DovmiraManager& instance();

    /// Arms the reminder unless one is still ahead. The callback gets the title of a notification
    /// from which the app is resumed.
    void init(Callback<std::string> callback);

    /// For `GameConfig::PRIZE_3_DAY` moves the reminder to three days from now; otherwise nothing.
    void scheduleNotification(int id);

    bool isNetwork() const;

private:
    Notifications* notifications = nullptr;
    Callback<std::string> resumeCallback;
};
