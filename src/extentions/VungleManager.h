#pragma once

#include <optional>

#include "signals/Callback.h"

class VideoNetwork;

/// The rewarded-video network, kept supplied with a video for the game's one placement.
class VungleManager : public Trackable {
public:
    static VungleManager& instance();

    void init();

    /// Plays a video and mutes the menu. The handler learns whether it was watched to its end;
    /// without a video it gets false at once, which is also the result.
    bool displayAd(Callback<bool> handler);

private:
    void load();
    void onFinished(bool completed);

    VideoNetwork* network = nullptr;
    std::optional<Callback<bool>> currentHandler;
};
