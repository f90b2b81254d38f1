/*
 * Turns XML text into a tree of plain XmlElement values and reads numbers out of them. Xml::parse
 * lets pugixml build its own tree, then convert copies that tree recursively, so nothing returned
 * depends on the pugixml document. Numeric lookups pass through Xml::toNumber, where failure is an
 * empty optional, whereas parsing reports failure by throwing.
 */
#include "engine/formats/Xml.h"

#include <charconv>
#include <pugixml.hpp>

#include "engine/formats/ContentError.h"
#include "engine/formats/Value.h"

namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    const auto first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(SPACE) + 1 - first);
}

XmlElement convert(const pugi::xml_node& node, int depth, const std::string& fileName) {
    // The root counts as depth 1, so 64 levels pass and the 65th throws; this also bounds the
    // recursion.
    if (depth > Value::MAX_DEPTH) throw ContentError(fileName, "XML nested too deeply");
    XmlElement element{node.name()};
    for (const auto& attribute : node.attributes()) {
        element.attributes.emplace_back(attribute.name(), attribute.value());
    }
    std::string text;
    for (const auto& child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(convert(child, depth + 1, fileName));
        } else {
            // Text on either side of a child element is joined without a gap: "ab", a child and
            // "cd" read as "abcd".
            text += child.value();
        }
    }
    element.text = trimmed(text);
    return element;
}

}  // namespace

const XmlElement* XmlElement::child(std::string_view childName) const {
    for (const XmlElement& element : children) {
        // The pointer leads into children, so it lasts only as long as that vector is left
        // unchanged.
        if (element.name == childName) return &element;
    }
    return nullptr;
}

std::vector<const XmlElement*> XmlElement::childrenNamed(std::string_view childName) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& element : children) {
        if (element.name == childName) found.push_back(&element);
    }
    return found;
}

std::optional<std::string> XmlElement::attribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes) {
        if (key == attributeName) return value;
    }
    return std::nullopt;
}

std::optional<double> XmlElement::number(std::string_view attributeName) const {
    return Xml::toNumber(attribute(attributeName).value_or(""));
}

std::optional<int> XmlElement::integer(std::string_view attributeName) const {
    const auto found = number(attributeName);
    return found ? Value(*found).integer() : std::nullopt;
}

XmlElement Xml::parse(std::string_view text, const std::string& fileName) {
    pugi::xml_document document;
    const auto result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        throw ContentError(fileName, "malformed XML at byte " + std::to_string(result.offset) +
                                         ": " + result.description());
    }
    return convert(document.document_element(), 1, fileName);
}

std::optional<double> Xml::toNumber(std::string_view text) {
    text = trimmed(text);
    // from_chars takes a minus sign but no plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "12px" gives nothing rather than 12.
    if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
    // from_chars also accepts "inf" and "nan"; Value::number() lets only finite numbers through.
    return Value(number).number();
}
