#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry/Matrix.h"

namespace bake {

/// A fault in a drawing; whoever knows the sheet adds its name.
struct MarkupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One command of path data with all the numbers that follow it.
struct PathCommand {
    char letter;
    std::vector<double> numbers;
};

// The parsers throw a MarkupError.
std::vector<std::string> split(std::string_view text, char separator = ' ');
std::vector<double> parseNumbers(std::string_view text);
std::vector<double> parseNumbers(std::string_view text, std::size_t least, std::size_t most);
double parseNumber(std::string_view text);
Matrix parseTransform(std::string_view text);
std::vector<PathCommand> parsePath(std::string_view text);
/// The corners of a path of straight lines.
std::vector<Vec2> parsePolygon(std::string_view text);

std::string format(double number);
std::string format(const std::vector<double>& numbers);
/// The six numbers alone.
std::string format(const Matrix& matrix);

}  // namespace bake
