#pragma once

#include <string>

class Analytics;
class CrashReporter;
class GameService;
class InterstitialNetwork;
class Notifications;
class SocialNetwork;
class VideoNetwork;

/// The services of the device. One that the platform does not support is null. A service sends
/// its signals on the game's thread.
class DeviceServices {
public:
    /// Those of the running App's backend.
    static DeviceServices& current();

    virtual ~DeviceServices() = default;

    virtual InterstitialNetwork* interstitialNetwork() { return nullptr; }
    virtual VideoNetwork* videoNetwork() { return nullptr; }
    virtual SocialNetwork* socialNetwork() { return nullptr; }
    virtual GameService* gameService() { return nullptr; }
    virtual Notifications* notifications() { return nullptr; }
    virtual Analytics* analytics() { return nullptr; }
    virtual CrashReporter* crashReporter() { return nullptr; }

    virtual bool networkReachable() const = 0;
    /// Contains "Android" on an Android device.
    virtual std::string manufacturer() const = 0;
};
