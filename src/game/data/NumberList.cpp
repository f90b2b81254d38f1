/*
 * Cuts a text at its commas and converts each piece to a number.
 */
#include "game/data/NumberList.h"

#include "engine/formats/Xml.h"

std::vector<std::optional<double>> parseNumberList(std::string_view text) {
    std::vector<std::optional<double>> numbers;
    while (true) {
        const auto comma = text.find(',');
        numbers.push_back(Xml::toNumber(text.substr(0, comma)));
        // The last piece is added before returning, so "5," yields two entries.
        if (comma == std::string_view::npos) return numbers;
        text.remove_prefix(comma + 1);
    }
}
