#pragma once

#include <string>

#include "engine/app/Timer.h"

/// Loads a text and answers on a later frame through one of two handlers, never by an error.
/// Dormant. Its addresses are paths of the application folder.
class SafeURLLoader : public Trackable {
public:
    using Handler = Callback<SafeURLLoader&, const std::string&>;

    /// Starts a loader that keeps itself alive until it has answered.
    static std::shared_ptr<SafeURLLoader> load(const std::string& url, Handler onResponse,
                                               Handler onError);

    SafeURLLoader(const std::string& url, Handler onResponse, Handler onError);

    std::string name;
    std::string data;
    std::string error;

private:
    Timer answer;
};
