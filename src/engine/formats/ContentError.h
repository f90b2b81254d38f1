#pragma once

#include <stdexcept>
#include <string>

/// A file that is missing or malformed. Uncaught, it ends the game with its one-line message.
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, const std::string& reason)
        : std::runtime_error(file + ": " + reason) {}
};
