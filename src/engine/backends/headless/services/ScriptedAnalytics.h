/*
 * Writes each event as one line of text in `calls`, with the tracker, category and action in that
 * order. No answer is planned.
 */
#pragma once

#include "engine/backends/headless/services/ScriptedService.h"
#include "engine/services/Analytics.h"

/// A tracker that only notes its events.
class ScriptedAnalytics final : public ScriptedService, public Analytics {
public:
    void sendEvent(const std::string& trackerId, const std::string& category,
                   const std::string& action) override {
        request("sendEvent " + trackerId + ' ' + category + ' ' + action);
    }
};
