/*
 * Keeps the scheduled notifications in a list that a test can inspect, beside the log of calls.
 * Nothing is delivered and none expires.
 */
#pragma once

#include "engine/backends/headless/services/ScriptedService.h"
#include "engine/services/Notifications.h"

/// Local notifications that only note what is pending.
class ScriptedNotifications final : public ScriptedService, public Notifications {
public:
    void create() override { request("create"); }

    void schedule(const Notification& notification) override {
        request("schedule " + std::to_string(notification.id));
        // An id already pending is not replaced; cancel() then removes each entry with that id.
        pending.push_back(notification);
    }

    void cancel(int id) override {
        request("cancel " + std::to_string(id));
        std::erase_if(pending, [id](const Notification& each) { return each.id == id; });
    }

    std::vector<Notification> pending;
};
