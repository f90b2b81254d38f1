#pragma once

#include <string>
#include <vector>

#include "signals/Signal.h"

/// A network of rewarded video adverts.
class VideoNetwork {
public:
    virtual ~VideoNetwork() = default;

    virtual void create(const std::string& appId, const std::vector<std::string>& placements) = 0;
    virtual bool available(const std::string& placement) const = 0;
    virtual void load(const std::string& placement) = 0;
    virtual void play(const std::string& placement) = 0;

    Signal<> initialisedSignal;
    Signal<> startedSignal;
    /// With whether the video was watched to its end.
    Signal<bool> finishedSignal;
};
