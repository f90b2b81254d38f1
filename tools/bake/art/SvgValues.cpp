/*
 * Parses the number lists, transforms and path data of SVG attributes, and formats numbers back
 * into text. The parsers eat a string_view from the front: skipSeparators drops blanks and commas,
 * takeNumber removes one number, and the loops go on until nothing is left. parseTransform and
 * parsePolygon build on split and parsePath. Bad input ends in a MarkupError without a file name,
 * which Element::blame can supply.
 */
#include "bake/art/SvgValues.h"

#include <cctype>
#include <charconv>

namespace bake {

namespace {

void skipSeparators(std::string_view& text) {
    // With nothing but separators left, find_first_not_of gives npos, and the min turns that into
    // the whole length.
    text.remove_prefix(std::min(text.find_first_not_of(" ,\t\r\n"), text.size()));
}

double takeNumber(std::string_view& text) {
    // from_chars does not accept a leading plus, though SVG allows one.
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars also reads "inf" and "nan", which are turned down here. It stops where the number
    // ends, so "10-5" gives 10 and then -5 without a separator.
    if (error != std::errc() || !std::isfinite(number)) {
        throw MarkupError("expected a number at \"" + std::string(text.substr(0, 20)) + '"');
    }
    text.remove_prefix(end - text.data());
    return number;
}

Matrix transformNamed(const std::string& name, std::string_view arguments) {
    if (name == "matrix") {
        const auto n = parseNumbers(arguments, 6, 6);
        return {n[0], n[1], n[2], n[3], n[4], n[5]};
    }
    if (name == "translate" || name == "scale") {
        const auto n = parseNumbers(arguments, 1, 2);
        // With one number, front and back are the same, so "scale(2)" scales both axes by 2.
        if (name == "scale") return Matrix::scaling(n.front(), n.back());
        return Matrix::translation(n[0], n.size() > 1 ? n[1] : 0);
    }
    if (name == "rotate") {
        auto n = parseNumbers(arguments, 1, 3);
        // A missing centre is filled with zeros, which makes the two translations do nothing.
        n.resize(3);
        return Matrix::translation(n[1], n[2]) * Matrix::rotation(toRadians(n[0])) *
               Matrix::translation(-n[1], -n[2]);
    }
    if (name == "skewX") return {1, 0, std::tan(toRadians(parseNumber(arguments))), 1, 0, 0};
    if (name == "skewY") return {1, std::tan(toRadians(parseNumber(arguments))), 0, 1, 0, 0};
    throw MarkupError("unknown transform \"" + name + '"');
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> words;
    // Blanks and commas are dropped before each word whatever the separator is, but inside a word
    // only `separator` cuts: "a,b" split at a space stays one word.
    for (skipSeparators(text); !text.empty(); skipSeparators(text)) {
        words.emplace_back(text.substr(0, text.find(separator)));
        // Removes the separator along with the word; the last word may have none, hence the min.
        text.remove_prefix(std::min(words.back().size() + 1, text.size()));
    }
    return words;
}

std::vector<double> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (skipSeparators(text); !text.empty(); skipSeparators(text)) {
        numbers.push_back(takeNumber(text));
    }
    return numbers;
}

std::vector<double> parseNumbers(std::string_view text, std::size_t least, std::size_t most) {
    auto numbers = parseNumbers(text);
    if (numbers.size() < least || numbers.size() > most) {
        throw MarkupError("wrong count of numbers in \"" + std::string(text) + '"');
    }
    return numbers;
}

double parseNumber(std::string_view text) {
    return parseNumbers(text, 1, 1)[0];
}

Matrix parseTransform(std::string_view text) {
    Matrix matrix;
    // Cutting at ')' turns "translate(5) scale(2)" into "translate(5" and "scale(2". The steps are
    // multiplied in the order written, so the scale acts on a point first and the translation
    // after it. Empty text leaves the default matrix.
    for (const std::string& step : split(text, ')')) {
        const std::size_t open = step.find('(');
        if (open == step.npos) throw MarkupError("bad transform \"" + std::string(text) + '"');
        matrix = matrix * transformNamed(step.substr(0, step.find_first_of(" (")),
                                         std::string_view(step).substr(open + 1));
    }
    return matrix;
}

std::vector<PathCommand> parsePath(std::string_view text) {
    constexpr std::size_t ARC_NUMBERS = 7;
    std::vector<PathCommand> path;
    for (skipSeparators(text); !text.empty(); skipSeparators(text)) {
        // The exponent of a number such as 1e5 does not get here as a letter, because takeNumber
        // consumes it with its digits.
        if (std::isalpha(static_cast<unsigned char>(text[0]))) {
            path.push_back({text[0], {}});
            text.remove_prefix(1);
            continue;
        }
        if (path.empty()) throw MarkupError("path data must begin with a command");
        auto& [letter, numbers] = path.back();
        // The two flags of an arc are single digits that need no separator.
        const std::size_t place = numbers.size() % ARC_NUMBERS;
        if (std::tolower(letter) == 'a' && (place == 3 || place == 4)) {
            numbers.push_back(text[0] == '1');
            text.remove_prefix(1);
        } else {
            numbers.push_back(takeNumber(text));
        }
    }
    return path;
}

std::vector<Vec2> parsePolygon(std::string_view text) {
    std::vector<Vec2> corners;
    Vec2 at;
    for (const auto& [letter, numbers] : parsePath(text)) {
        const char kind = static_cast<char>(std::tolower(letter));
        const bool pairs = kind == 'm' || kind == 'l';
        // Moves and lines need whole pairs, or the loop below would read past the end of the
        // numbers.
        if (pairs ? numbers.size() % 2 != 0 : kind != 'h' && kind != 'v' && kind != 'z') {
            throw MarkupError("expected only straight lines in \"" + std::string(text) + '"');
        }
        for (auto number = numbers.begin(); number != numbers.end();) {
            // A lower-case letter is relative to the last corner, a capital to the origin. "M0 0
            // H10 v10 h-10 z" gives (0,0), (10,0), (10,10) and (0,10); the z adds nothing.
            const Vec2 from = kind == letter ? at : Vec2{};
            if (kind != 'v') at.x = from.x + *number++;
            if (kind != 'h') at.y = from.y + *number++;
            corners.push_back(at);
        }
    }
    // An outline that returns to its start explicitly would otherwise hold that corner twice.
    if (corners.size() > 1 && corners.back() == corners.front()) corners.pop_back();
    return corners;
}

std::string format(double number) {
    constexpr double PRECISION = 1e6;
    char text[32];
    // Adding zero turns a negative zero into a plain one.
    const double rounded = std::round(number * PRECISION) / PRECISION + 0.0;
    return {text, std::to_chars(text, text + sizeof text, rounded).ptr};
}

std::string format(const std::vector<double>& numbers) {
    std::string text;
    for (const double number : numbers) text += (text.empty() ? "" : " ") + format(number);
    return text;
}

std::string format(const Matrix& m) {
    return format(std::vector{m.a, m.b, m.c, m.d, m.tx, m.ty});
}

}  // namespace bake
