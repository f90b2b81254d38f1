/*
 * Plays out the life of a rewarded video: create() is answered by a signal, load() sets the
 * `loaded` flag after the delay, and play() clears it and later reports the outcome. One flag
 * serves all placements, so a video loaded for one counts as available for another.
 */
#pragma once

#include "engine/backends/headless/services/ScriptedService.h"
#include "engine/services/VideoNetwork.h"

/// A rewarded-video network that follows a test's script. Playing uses up the loaded video.
class ScriptedVideos final : public ScriptedService, public VideoNetwork {
public:
    enum class Load { Loaded, Failed };
    enum class Play { Completed, Skipped, Never };

    void create(const std::string& appId, const std::vector<std::string>& placements) override {
        std::string call = "create " + appId;
        for (const std::string& placement : placements) call += ' ' + placement;
        request(call, {this, [this] { initialisedSignal.dispatch(); }});
    }

    bool available(const std::string&) const override { return loaded; }

    void load(const std::string& placement) override {
        // A load that fails also clears a video that was loaded before.
        request("load " + placement,
                {this, [this, outcome = onLoad] { loaded = outcome == Load::Loaded; }});
    }

    void play(const std::string& placement) override {
        // Cleared at the request, not at the answer, so the video is gone even while play is
        // pending.
        loaded = false;
        request("play " + placement, {this, [this, outcome = onPlay] { answerPlay(outcome); }});
    }

    Load onLoad = Load::Loaded;
    Play onPlay = Play::Completed;

private:
    void answerPlay(Play outcome) {
        // Never means a video that starts but does not finish.
        startedSignal.dispatch();
        if (outcome != Play::Never) finishedSignal.dispatch(outcome == Play::Completed);
    }

    bool loaded = false;
};
