/*
 * Parses JSON through the library's events and writes it by walking a value. While parsing, a
 * stack holds the containers still open; each finished value goes into the innermost one, and the
 * last to close becomes the root. Returning false from an event stops the parser, and the reason
 * left in the builder becomes the error.
 */
#include "engine/formats/Json.h"

#include <array>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/formats/ContentError.h"

namespace {

/// Builds a value from the parser's events.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Value root;
    std::string failure;

    bool null() override { return add({}); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(number_integer_t number) override { return add(number); }
    bool number_unsigned(number_unsigned_t number) override { return add(number); }
    bool number_float(number_float_t number, const string_t&) override { return add(number); }
    bool string(string_t& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return begin(true); }
    bool start_array(std::size_t) override { return begin(false); }
    bool end_object() override { return end(); }
    bool end_array() override { return end(); }

    bool key(string_t& name) override {
        // The member starts as null and add fills it in when its value arrives. A repeated key
        // makes a second member, and a lookup finds the later one.
        open.back().members.emplace_back(std::move(name), Value());
        return true;
    }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::json::exception&) override {
        failure = "malformed JSON at byte " + std::to_string(position);
        return false;
    }

private:
    // Collects one container; `isObject` tells which of the two lists is in use.
    struct Container {
        bool isObject;
        Value::Array items;
        Value::Object members;
    };

    bool add(Value value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (open.back().isObject) {
            open.back().members.back().second = std::move(value);
        } else {
            open.back().items.push_back(std::move(value));
        }
        return true;
    }

    bool begin(bool isObject) {
        // Checked before the push, so the stack holds at most MAX_DEPTH containers.
        if (open.size() >= Value::MAX_DEPTH) {
            failure = "JSON nested too deeply";
            return false;
        }
        open.push_back({isObject});
        return true;
    }

    // The container leaves the stack before it is added, so that it lands in its parent, or in the
    // root if it was the outermost.
    bool end() {
        Container done = std::move(open.back());
        open.pop_back();
        return add(done.isObject ? Value(std::move(done.members)) : Value(std::move(done.items)));
    }

    std::vector<Container> open;
};

void appendString(std::string& out, const std::string& text) {
    // The library quotes and escapes. Bytes that are not valid UTF-8 are replaced, where its
    // default would throw.
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void appendNumber(std::string& out, double number) {
    // Below this every whole double is exact and fits a long long, so 5.0 is written as 5. Other
    // numbers get the shortest digits that read back the same, such as 0.1.
    constexpr double LARGEST_PLAIN = 1e15;
    std::array<char, 32> digits;
    const bool whole = std::abs(number) < LARGEST_PLAIN && number == std::trunc(number);
    const auto written =
        whole ? std::to_chars(digits.begin(), digits.end(), static_cast<long long>(number))
              : std::to_chars(digits.begin(), digits.end(), number);
    out.append(digits.data(), written.ptr);
}

void append(std::string& out, const Value& value) {
    if (const auto flag = value.boolean()) {
        // The kinds are tried in turn; a number that is not finite matches none and ends at null.
        out += *flag ? "true" : "false";
    } else if (const auto number = value.number()) {
        appendNumber(out, *number);
    } else if (const auto text = value.string()) {
        appendString(out, *text);
    } else if (value.isArray()) {
        out += '[';
        for (const Value& item : value.items()) {
            // A written item ends in a quote, a digit, a letter or a closing bracket, so an
            // opening one at the end means that this is the first item.
            if (out.back() != '[') out += ',';
            append(out, item);
        }
        out += ']';
    } else if (value.isObject()) {
        out += '{';
        for (const auto& [key, member] : value.members()) {
            if (out.back() != '{') out += ',';
            appendString(out, key);
            out += ':';
            append(out, member);
        }
        out += '}';
    } else {
        out += "null";
    }
}

}  // namespace

Value Json::parse(std::string_view text, const std::string& fileName) {
    Builder builder;
    // Text left over after the first value is an error as well.
    if (!nlohmann::json::sax_parse(text, &builder)) throw ContentError(fileName, builder.failure);
    return builder.root;
}

std::string Json::write(const Value& value) {
    std::string out;
    append(out, value);
    return out;
}
