#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/Simulator.h"

/// The words of a command line, which are taken out as they are understood. A word that is missing,
/// or is not what it should be, throws.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> all) : words(std::move(all)) {}

    /// The word after "--name".
    std::optional<std::string> option(const std::string& name);
    std::optional<double> number(const std::string& name);
    bool flag(const std::string& name);

    /// The first word that is left; take the options first.
    std::string next(const std::string& what);
    bool empty() const { return words.empty(); }

    /// Throws if any word is left.
    void finish() const;

private:
    std::vector<std::string> words;
};

/// Something that playtest can do. It returns the exit status.
struct Command {
    const char* name;
    const char* usage;
    int (*run)(Simulator::Options options, Arguments& arguments);
};
