#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// An XML element with everything below it, as plain data.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;  // in the file's order
    std::vector<XmlElement> children;
    std::string text;  // the element's own text, without the white space around it

    /// The first child of that name, or nullptr.
    const XmlElement* child(std::string_view childName) const;
    std::vector<const XmlElement*> childrenNamed(std::string_view childName) const;

    std::optional<std::string> attribute(std::string_view attributeName) const;
    /// An attribute that is a finite number.
    std::optional<double> number(std::string_view attributeName) const;
    /// The same, cut towards zero and held to the range of an int.
    std::optional<int> integer(std::string_view attributeName) const;
};

namespace Xml {

/// The root element. Throws a ContentError that names `fileName` if the text is malformed or
/// nested too deeply.
XmlElement parse(std::string_view text, const std::string& fileName);

/// A text that is one finite decimal number, with or without white space around it.
std::optional<double> toNumber(std::string_view text);

}  // namespace Xml
