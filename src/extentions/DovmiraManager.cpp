/*
 * Keeps one local reminder scheduled three days ahead and logs notification events. The due time
 * is kept in the saves, so a later run can tell whether the reminder is still ahead; the saves
 * must therefore exist before this is initialised.
 */
#include "extentions/DovmiraManager.h"

#include <cmath>

#include "engine/app/Clock.h"
#include "engine/app/Log.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/Notifications.h"
#include "game/GameConfig.h"
#include "game/GameData.h"

namespace {

constexpr const char* TAG = "[DovmiraEx]";
constexpr double REMINDER_DELAY = 3 * 86400;  // seconds

/// Where the general store keeps the reminder's due time, in seconds since the epoch.
std::string dueTimeKey() {
    return "notify" + std::to_string(GameConfig::PRIZE_3_DAY);
}

void logEvent(const std::string& kind, const Notification& event) {
    Log::debug(TAG, kind + ": " + event.title + "/ " + event.message + " /" + event.extra);
}

}  // namespace

DovmiraManager& DovmiraManager::instance() {
    static DovmiraManager manager;
    return manager;
}

void DovmiraManager::init(Callback<std::string> callback) {
    notifications = DeviceServices::current().notifications();
    if (!notifications) {
        Log::debug(TAG, "Dovmira is not supported on this platform.");
        return;
    }
    Log::debug(TAG, "initializing Dovmira...");
    resumeCallback = std::move(callback);
    notifications->create();
    // The saved time is in seconds and the clock in milliseconds. A saved 1000 counts as past once
    // the clock is beyond 1000000. With nothing saved the 0 is long past, so a first run arms the
    // reminder.
    if (GameData::saves->getNumber(dueTimeKey(), 0) * 1000 < Clock::epochMs()) {
        scheduleNotification(GameConfig::PRIZE_3_DAY);
    }
    notifications->receivedSignal.add(
        [](const Notification& event) { logEvent("received", event); });
    notifications->resumedSignal.add({this, [this](const Notification& event) {
                                          logEvent("resumed", event);
                                          resumeCallback(event.title);
                                      }});
}

void DovmiraManager::scheduleNotification(int id) {
    // Without notifications it returns before the save, so no due time is recorded for a reminder
    // that was never scheduled.
    if (!notifications || id != GameConfig::PRIZE_3_DAY) return;
    // The pending reminder is cancelled under the same id before its replacement is scheduled.
    notifications->cancel(id);
    // Cut to whole seconds: a clock of 5500 ms gives 5 + 259200 = 259205.
    const double due = std::floor(Clock::epochMs() / 1000) + REMINDER_DELAY;
    GameData::saves->saveValue(dueTimeKey(), due);
    notifications->schedule(
        {id, due, GameConfig::PRIZE_3_DAY_TITLE, GameConfig::PRIZE_3_DAY_TITLE, "Hi!"});
}

bool DovmiraManager::isNetwork() const {
    return DeviceServices::current().networkReachable();
}
