/*
 * Each call takes the words it understands out of one list, so options and flags must be read
 * before `next`, and `finish` comes last to refuse what is left.
 */
#include "playtest/Command.h"

#include <algorithm>
#include <stdexcept>

#include "engine/formats/Xml.h"

std::optional<std::string> Arguments::option(const std::string& name) {
    const auto found = std::ranges::find(words, "--" + name);
    if (found == words.end()) return std::nullopt;
    if (found + 1 == words.end()) throw std::invalid_argument(*found + " needs a value");
    std::string value = found[1];
    // Only the first use is taken; a repeated option stays in the list. The value was copied
    // before, since erasing invalidates `found`.
    words.erase(found, found + 2);
    return value;
}

std::optional<double> Arguments::number(const std::string& name) {
    const auto text = option(name);
    if (!text) return std::nullopt;
    const auto value = Xml::toNumber(*text);
    // The upper bound also lets callers cast the value to int without overflow.
    if (!value || *value < 0 || *value > 1e9)
        throw std::invalid_argument("--" + name + " needs a number");
    return value;
}

bool Arguments::flag(const std::string& name) {
    return std::erase(words, "--" + name) > 0;
}

std::string Arguments::next(const std::string& what) {
    if (words.empty()) throw std::invalid_argument(what + " is missing");
    std::string word = words.front();
    words.erase(words.begin());
    return word;
}

void Arguments::finish() const {
    if (!words.empty()) throw std::invalid_argument("What is " + words.front() + "?");
}
