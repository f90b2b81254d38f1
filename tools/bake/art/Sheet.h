#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "bake/art/SvgValues.h"
#include "engine/formats/ContentError.h"

namespace bake {

class Sheet;

/// An element of a sheet.
struct Element {
    const Sheet* sheet = nullptr;
    pugi::xml_node node;

    bool is(std::string_view tag) const { return node.name() == tag; }
    bool has(const char* attribute) const { return node.attribute(attribute); }
    std::string_view text(const char* attribute) const { return node.attribute(attribute).value(); }
    double number(const char* attribute, double fallback) const;
    Matrix transform() const { return parseTransform(text("transform")); }
    std::vector<Element> children() const;

    /// An error that names the file and the line.
    ContentError error(const std::string& reason) const;

    /// Calls `work`, and lays a MarkupError of it to this element.
    template <class Work>
    auto blame(Work&& work) const {
        try {
            return work();
        } catch (const MarkupError& fault) {
            throw error(fault.what());
        }
    }
};

/// One SVG file of drawings.
class Sheet {
public:
    const std::filesystem::path& file() const { return path; }

    /// The elements with an attribute or a tag of this name, in the file's order.
    std::vector<Element> marked(const char* mark) const;
    /// Looks here first, then in what is included. Throws a MarkupError for an unknown id.
    Element byId(std::string_view id) const;
    /// The car that a q:use-car of this sheet names.
    Element car(std::string_view skin) const;
    /// Adds this file and all that its drawings draw on.
    void addFiles(std::set<std::filesystem::path>& files) const;

private:
    friend class SheetLibrary;
    friend struct Element;

    explicit Sheet(std::filesystem::path file);
    void index(pugi::xml_node parent);
    Element find(std::string_view id, std::set<const Sheet*>& searched) const;

    std::filesystem::path path;
    std::string source;
    pugi::xml_document document;
    std::vector<Element> elements;
    std::map<std::string_view, Element> ids;
    std::vector<const Sheet*> includes;
    std::map<std::string_view, const Sheet*> cars;
};

/// Reads each sheet once, along with those it draws on, and keeps them.
class SheetLibrary {
public:
    explicit SheetLibrary(std::filesystem::path artFolder) : artFolder(std::move(artFolder)) {}

    const Sheet& load(const std::filesystem::path& file);

private:
    std::filesystem::path artFolder;
    std::map<std::filesystem::path, std::unique_ptr<Sheet>> sheets;
};

}  // namespace bake
