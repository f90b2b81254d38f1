/*
 * Writes lines to stderr, holds the verbose switch and formats numbers.
 */
#include "engine/app/Log.h"

#include <charconv>
#include <cstdio>

namespace Log {

namespace {
bool isVerbose = false;
}

void writeLine(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void setVerbose(bool verbose) {
    isVerbose = verbose;
}

bool verbose() {
    return isVerbose;
}

std::string numberText(double number) {
    // Fixed notation can take over 300 characters for the largest and smallest doubles.
    char text[400];
    return {text, std::to_chars(text, text + sizeof text, number, std::chars_format::fixed).ptr};
}

}  // namespace Log
