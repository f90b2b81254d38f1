#pragma once

#include <string>

#include "signals/Signal.h"

/// A message that the device shows at a set time, whether or not the app runs.
struct Notification {
    int id = 0;
    double dueSeconds = 0;  ///< Since the epoch.
    std::string title;
    std::string message;
    std::string ticker;        ///< Runs through the status bar.
    std::string extra = "{}";  ///< JSON text.

    bool operator==(const Notification&) const = default;
};

/// The device's local notifications.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void create() = 0;
    virtual void schedule(const Notification& notification) = 0;
    virtual void cancel(int id) = 0;

    /// One came due while the app ran.
    Signal<Notification> receivedSignal;
    /// The player came back to the app by tapping one.
    Signal<Notification> resumedSignal;
};
