#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// One entry for each stretch of the text between commas; empty where that is not a number.
std::vector<std::optional<double>> parseNumberList(std::string_view text);
