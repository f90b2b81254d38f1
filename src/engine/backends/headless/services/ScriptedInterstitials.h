/*
 * Notes requests to load and show an advert, and answers them with signals after the scripted
 * delay. The two are independent: show() does not check that a load has succeeded.
 */
#pragma once

#include "engine/backends/headless/services/ScriptedService.h"
#include "engine/services/InterstitialNetwork.h"

/// An interstitial network that follows a test's script.
class ScriptedInterstitials final : public ScriptedService, public InterstitialNetwork {
public:
    enum class Load { Loaded, Failed, Never };
    enum class Show { Closed, Never };

    void create(const std::string& appKey) override { request("create " + appKey); }

    void load() override {
        // Takes the outcome as it stands at the request. Never still plans a callback, but it
        // dispatches nothing.
        request("load", {this, [this, outcome = onLoad] {
                             if (outcome == Load::Loaded) loadedSignal.dispatch();
                             if (outcome == Load::Failed) failedSignal.dispatch();
                         }});
    }

    void show() override {
        request("show", {this, [this, outcome = onShow] {
                             if (outcome == Show::Closed) closedSignal.dispatch();
                         }});
    }

    Load onLoad = Load::Loaded;
    Show onShow = Show::Closed;
};
