#pragma once

#include "extentions/ExtentionManager.h"
#include "extentions/WebAddresses.h"
#include "game/GameData.h"
#include "game/data/SavesConfig.h"
#include "support/EngineTest.h"

/// A test on a device that has every service, in a build that has every address.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() {
        GameData::init(SavesConfig::SO_NAME);
        services.supportAll();
        WebAddresses::shareHost = "share.test";
        WebAddresses::pictureHost = "pictures.test";
        WebAddresses::appStoreHost = "store.test";
        WebAddresses::makerPage = "https://maker.test/page";
    }

    /// Lets the services answer, and answer what the managers ask in turn.
    void settle() { sim.frames(5); }

    void startServices() {
        ExtentionManager::initGamesExtentions();
        ExtentionManager::initExtentions();
        settle();
    }

    ScriptedServices& services = sim.backend.services();
    int called = 0;
    const Callback<> count = [this] { ++called; };
};
