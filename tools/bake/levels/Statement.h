#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake {

/// One line of a level's source: a command, its words, and its options of the form `key=value`.
/// Reading takes them away, so that whatever is left over can be reported.
class Statement {
public:
    using Option = std::pair<std::string, std::string>;

    static std::vector<Statement> parseAll(std::string_view text, const std::string& file);

    const std::string& command() const { return name; }

    bool hasWords() const { return !words.empty(); }

    /// The next word; `what` names it if it is missing or wrong.
    std::string word(const std::string& what);
    double number(const std::string& what) { return toNumber(word(what)); }
    double positive(const std::string& what) { return checkPositive(number(what), what); }

    /// Whether the word is anywhere on the line.
    bool flag(std::string_view word);

    std::optional<std::string> text(std::string_view key);
    std::optional<double> option(std::string_view key);
    double option(std::string_view key, double fallback) { return option(key).value_or(fallback); }
    double positive(const std::string& key, double fallback);
    int count(const std::string& key, int fallback);

    /// An option's numbers, separated by commas.
    std::vector<double> numbers(std::string_view key, std::vector<double> fallback);

    std::vector<Option> takeOptions() { return std::exchange(options, {}); }

    double toNumber(std::string_view text) const;
    void expectEnd() const;

    /// Throws a ContentError that names the file and the line.
    [[noreturn]] void fail(const std::string& reason) const;

private:
    double checkPositive(double value, const std::string& what) const;

    std::string place;
    std::string name;
    std::vector<std::string> words;
    std::vector<Option> options;
};

std::optional<double> asNumber(std::string_view text);
std::vector<std::string> splitAt(char separator, std::string_view text);

}  // namespace bake
