/*
 * Gathers the scripted services in one object and hands them to the engine through the usual
 * getters. A getter gives null while its service's `supported` flag is off, so a test shapes the
 * device by setting flags. The services are public members, through which the test also scripts
 * answers and reads the calls made.
 */
#pragma once

#include "engine/backends/headless/services/ScriptedAnalytics.h"
#include "engine/backends/headless/services/ScriptedCrashReporter.h"
#include "engine/backends/headless/services/ScriptedGameService.h"
#include "engine/backends/headless/services/ScriptedInterstitials.h"
#include "engine/backends/headless/services/ScriptedNotifications.h"
#include "engine/backends/headless/services/ScriptedSocialNetwork.h"
#include "engine/backends/headless/services/ScriptedVideos.h"
#include "engine/services/DeviceServices.h"

/// The services of the headless backend. None is supported until a test says so, which it must do
/// before the game starts that service.
class ScriptedServices final : public DeviceServices {
public:
    // Leaves `online` as it is, so the network stays unreachable until a test sets that too.
    void supportAll() {
        interstitials.supported = videos.supported = social.supported = games.supported = true;
        reminders.supported = tracker.supported = crashes.supported = true;
    }

    InterstitialNetwork* interstitialNetwork() override { return ifSupported(interstitials); }
    VideoNetwork* videoNetwork() override { return ifSupported(videos); }
    SocialNetwork* socialNetwork() override { return ifSupported(social); }
    GameService* gameService() override { return ifSupported(games); }
    Notifications* notifications() override { return ifSupported(reminders); }
    Analytics* analytics() override { return ifSupported(tracker); }
    CrashReporter* crashReporter() override { return ifSupported(crashes); }
    bool networkReachable() const override { return online; }
    std::string manufacturer() const override { return maker; }

    ScriptedInterstitials interstitials;
    ScriptedVideos videos;
    ScriptedSocialNetwork social;
    ScriptedGameService games;
    ScriptedNotifications reminders;
    ScriptedAnalytics tracker;
    ScriptedCrashReporter crashes;
    bool online = false;
    std::string maker = "Linux";

private:
    // Reads the flag at each call, so a change shows in the next getter call but does not take
    // back a pointer already given out. The pointer refers to a member and must not outlive this
    // object.
    template <class Service>
    static Service* ifSupported(Service& service) {
        return service.supported ? &service : nullptr;
    }
};
