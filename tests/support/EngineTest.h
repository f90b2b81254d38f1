#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "playtest/Simulator.h"

/// A test with a running engine, an empty stage of 853 x 480 and the baked application folder.
class EngineTest : public testing::Test {
protected:
    EngineTest() = default;
    explicit EngineTest(const Simulator::Options& options) : sim(options) {}

    /// Saves a screenshot for a person to look at, if QUENDRY_SHOTS names a folder.
    void keepShot(const std::string& name) {
        if (const char* folder = std::getenv("QUENDRY_SHOTS")) {
            sim.saveScreenshot(std::string(folder) + "/" + name + ".png");
        }
    }

    Simulator sim;
};
