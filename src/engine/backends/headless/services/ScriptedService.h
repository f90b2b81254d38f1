#pragma once

#include <string>
#include <vector>

#include "signals/Callback.h"

/// The base of a service whose answers a test decides. It answers on a later frame, as a real one
/// does; a test may also send the service's signals itself.
class ScriptedService : public Trackable {
public:
    bool supported = false;
    /// Seconds until each answer.
    double delay = 0;
    /// Every request so far: its name and arguments, with spaces between.
    std::vector<std::string> calls;

protected:
    /// Notes a request, and plans its answer if it gets one.
    void request(std::string call, Callback<> answer = nullptr);
};
