/*
 * Loads SVG sheets with pugixml, indexes their elements and links sheets to one another.
 * SheetLibrary::load is the way in: it builds a Sheet, whose constructor parses the text and whose
 * index() checks the marks and fills `elements` and `ids`, then follows q:include and q:use-car to
 * further sheets. Lookups such as marked(), byId() and car() read what was gathered then. Elements
 * point back to their sheet and into its document, so they hold good for as long as the library
 * lives.
 */
#include "bake/art/Sheet.h"

#include <algorithm>

#include "bake/Job.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

// A name that starts with q: and is missing here stops the load in Sheet::index, so a misspelt
// mark is not silently ignored.
const std::set<std::string_view> MARKS{
    "q:sprite", "q:frames",     "q:into",         "q:record",   "q:at",       "q:picture",
    "q:tile",   "q:resolution", "q:embedded",     "q:armature", "q:duration", "q:car",
    "q:box",    "q:ink",        "q:shade",        "q:pipe",     "q:repeat",   "q:move",
    "q:turn",   "q:scale",      "q:fade",         "q:morph",    "q:show",     "q:ease",
    "q:phase",  "q:cycles",     "q:loop",         "q:ground",   "q:body",     "q:art",
    "q:part",   "q:race-scale", "q:garage-scale", "q:wheel",    "q:outline",  "q:fire",
    "q:font",   "q:include",    "q:garage-only",  "q:layout",   "q:use-car"};

std::string placeOf(const fs::path& file, std::string_view source, std::ptrdiff_t offset) {
    const std::string_view before = source.substr(0, static_cast<std::size_t>(offset));
    return file.string() + ':' + std::to_string(1 + std::count(before.begin(), before.end(), '\n'));
}

}  // namespace

double Element::number(const char* attribute, double fallback) const {
    return has(attribute) ? blame([&] { return parseNumber(text(attribute)); }) : fallback;
}

std::vector<Element> Element::children() const {
    std::vector<Element> found;
    for (const pugi::xml_node child : node) {
        if (child.type() == pugi::node_element) found.push_back({sheet, child});
    }
    return found;
}

ContentError Element::error(const std::string& reason) const {
    return {placeOf(sheet->path, sheet->source, node.offset_debug()), reason};
}

// `source` is read by way of the member `path`, since `file` has been moved from; this needs
// `path` declared before `source`.
Sheet::Sheet(fs::path file) : path(std::move(file)), source(asText(readSource(path))) {
    // load_buffer parses a copy of its own, so `source` stays as read and placeOf can count lines
    // in it.
    const pugi::xml_parse_result result = document.load_buffer(source.data(), source.size());
    if (!result) throw ContentError(placeOf(path, source, result.offset), result.description());
    index(document);
}

void Sheet::index(pugi::xml_node parent) {
    for (const Element& element : Element{this, parent}.children()) {
        const auto checkMark = [&](std::string_view name) {
            if (name.starts_with("q:") && !MARKS.contains(name)) {
                throw element.error("unknown mark " + std::string(name));
            }
        };
        checkMark(element.node.name());
        for (const pugi::xml_attribute attribute : element.node.attributes()) {
            checkMark(attribute.name());
        }
        if (element.has("id") && !ids.emplace(element.text("id"), element).second) {
            throw element.error("a second id \"" + std::string(element.text("id")) + '"');
        }
        // Added before the recursion, so a parent comes before its children and marked() keeps the
        // file's order.
        elements.push_back(element);
        index(element.node);
    }
}

std::vector<Element> Sheet::marked(const char* mark) const {
    std::vector<Element> found;
    std::copy_if(elements.begin(), elements.end(), std::back_inserter(found),
                 [&](const Element& element) { return element.has(mark) || element.is(mark); });
    return found;
}

Element Sheet::byId(std::string_view id) const {
    std::set<const Sheet*> searched;
    const Element found = find(id, searched);
    if (!found.node) throw MarkupError("nothing has the id \"" + std::string(id) + '"');
    return found;
}

Element Sheet::find(std::string_view id, std::set<const Sheet*>& searched) const {
    // A sheet searched before yields nothing, which ends the walk when sheets include one another.
    if (!searched.insert(this).second) return {};
    if (const auto own = ids.find(id); own != ids.end()) return own->second;
    for (const Sheet* included : includes) {
        if (const Element found = included->find(id, searched); found.node) return found;
    }
    return {};
}

Element Sheet::car(std::string_view skin) const {
    const Sheet& sheet = *cars.at(skin);
    const std::vector<Element> found = sheet.marked("q:car");
    if (found.empty()) throw ContentError(sheet.path.string(), "holds no q:car");
    return found.front();
}

void Sheet::addFiles(std::set<fs::path>& files) const {
    // The early return ends cycles too. A path already in the set is taken to have had its own
    // includes and cars added.
    if (!files.insert(path).second) return;
    for (const Sheet* included : includes) included->addFiles(files);
    for (const auto& [skin, sheet] : cars) sheet->addFiles(files);
}

const Sheet& SheetLibrary::load(const fs::path& file) {
    // Normalised so that "art/x/../a.svg" and "art/a.svg" share one entry.
    const fs::path path = fs::absolute(file).lexically_normal();
    if (const auto known = sheets.find(path); known != sheets.end()) return *known->second;

    // Stored before its includes are followed: if a includes b and b includes a, the inner load
    // finds a here instead of recursing without end.
    Sheet& sheet = *sheets.emplace(path, std::unique_ptr<Sheet>(new Sheet(path))).first->second;
    const auto loadFor = [&](const Element& user, const fs::path& wanted) {
        if (!fs::is_regular_file(wanted)) throw user.error("there is no " + wanted.string());
        return &load(wanted);
    };
    for (const Element& include : sheet.marked("q:include")) {
        sheet.includes.push_back(loadFor(include, path.parent_path() / include.text("href")));
    }
    for (const Element& use : sheet.marked("q:use-car")) {
        const std::string name = "car" + std::string(use.text("skin")) + ".svg";
        sheet.cars[use.text("skin")] = loadFor(use, artFolder / "cars" / name);
    }
    return sheet;
}

}  // namespace bake
