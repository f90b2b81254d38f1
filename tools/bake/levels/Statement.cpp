/*
 * Turns a level's source text into statements and hands their parts out to whoever reads them.
 * parseAll sorts each line that holds a command into a name, words and options; word, flag and
 * text then remove what they return, and the number readers build on these. A part can therefore
 * be read just once, and expectEnd belongs after the last read, where it reports whatever nobody
 * took. Failed reads end in fail, which adds the place noted while parsing.
 */
#include "bake/levels/Statement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/formats/ContentError.h"

namespace bake {

// from_chars takes no leading plus, so it is cut off first. The whole text must be used up, so
// "12px" gives nothing, and the bound also turns away "inf" and "nan", since a comparison with NaN
// is false.
std::optional<double> asNumber(std::string_view text) {
    constexpr double LARGEST = 1e6;
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool whole = error == std::errc{} && end == text.data() + text.size();
    return whole && std::abs(value) <= LARGEST ? std::optional(value) : std::nullopt;
}

// Empty parts are kept: "1,,2" gives three parts and an empty text gives one. A list of numbers
// with a hole in it therefore fails in toNumber instead of shrinking.
std::vector<std::string> splitAt(char separator, std::string_view text) {
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

std::vector<Statement> Statement::parseAll(std::string_view text, const std::string& file) {
    std::vector<Statement> statements;
    int lineNumber = 0;
    for (const std::string& line : splitAt('\n', text)) {
        Statement statement;
        // Counts before blank and comment lines are skipped, so that the place matches the source.
        statement.place = file + ":" + std::to_string(++lineNumber);
        std::istringstream stream(line.substr(0, line.find('#')));
        if (!(stream >> statement.name)) continue;
        for (std::string word; stream >> word;) {
            // Cuts at the first sign only: "a=b=c" has the key "a" and the value "b=c".
            if (const auto sign = word.find('='); sign != std::string::npos) {
                statement.options.emplace_back(word.substr(0, sign), word.substr(sign + 1));
            } else {
                statement.words.push_back(word);
            }
        }
        statements.push_back(std::move(statement));
    }
    return statements;
}

std::string Statement::word(const std::string& what) {
    if (words.empty()) fail("the " + what + " is missing");
    std::string first = std::move(words.front());
    words.erase(words.begin());
    return first;
}

bool Statement::flag(std::string_view word) {
    return std::erase(words, word) > 0;
}

std::optional<std::string> Statement::text(std::string_view key) {
    // Takes the first of several equal keys; a second one stays behind, where expectEnd finds it.
    const auto found = std::ranges::find(options, key, &Option::first);
    if (found == options.end()) return std::nullopt;
    std::string value = std::move(found->second);
    options.erase(found);
    return value;
}

std::optional<double> Statement::option(std::string_view key) {
    const auto value = text(key);
    return value ? std::optional(toNumber(*value)) : std::nullopt;
}

double Statement::positive(const std::string& key, double fallback) {
    return checkPositive(option(key, fallback), key);
}

int Statement::count(const std::string& key, int fallback) {
    // Rounds up after the check, so 0.2 becomes 1 and the result is never 0.
    return static_cast<int>(std::ceil(positive(key, fallback)));
}

std::vector<double> Statement::numbers(std::string_view key, std::vector<double> fallback) {
    const auto list = text(key);
    if (!list) return fallback;
    std::vector<double> values;
    for (const std::string& part : splitAt(',', *list)) values.push_back(toNumber(part));
    return values;
}

double Statement::toNumber(std::string_view text) const {
    const auto value = asNumber(text);
    if (!value) fail("\"" + std::string(text) + "\" is no number");
    return *value;
}

double Statement::checkPositive(double value, const std::string& what) const {
    if (value <= 0) fail("the " + what + " must be above 0");
    return value;
}

void Statement::expectEnd() const {
    if (!words.empty()) fail("\"" + words.front() + "\" means nothing here");
    if (!options.empty()) fail("\"" + options.front().first + "=\" means nothing here");
}

void Statement::fail(const std::string& reason) const {
    throw ContentError(place, name + ": " + reason);
}

}  // namespace bake
