#pragma once

#include <string>
#include <string_view>
#include <type_traits>

/// The log: lines on stderr, never in a file.
namespace Log {

void writeLine(std::string_view line);

/// Debug lines are dropped unless this is switched on.
void setVerbose(bool verbose);
bool verbose();

/// The shortest text that reads back as the number: "3", "0.25".
std::string numberText(double number);

template <class... Values>
std::string join(const Values&... values) {
    std::string line;
    auto append = [&line]<class T>(const T& value) {
        if (!line.empty()) line += ' ';
        if constexpr (std::is_arithmetic_v<T>) {
            line += numberText(static_cast<double>(value));
        } else {
            line += value;
        }
    };
    (append(values), ...);
    return line;
}

/// Something went wrong, and the game goes on. The values are written with spaces between them.
template <class... Values>
void warn(const Values&... values) {
    writeLine(join(values...));
}

/// What the game is doing, for a developer.
template <class... Values>
void debug(const Values&... values) {
    if (verbose()) writeLine(join(values...));
}

}  // namespace Log
