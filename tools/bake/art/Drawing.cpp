/*
 * Keeps an SVG document as one <defs> followed by one <g>, and offers the edits that later steps
 * need. A subset is made by marking the wanted nodes with their ancestors and copying only what is
 * marked. Repetition rewrites the tree in place and works out transforms so that offsets count in
 * the drawing's coordinates. The helpers at the end read and write attributes and transforms for
 * both.
 */
#include "bake/art/Drawing.h"

#include <set>
#include <sstream>

#include "bake/art/SvgValues.h"

namespace bake {

namespace {

void copyKept(pugi::xml_node from, pugi::xml_node to, const std::set<pugi::xml_node>& kept) {
    for (const pugi::xml_attribute attribute : from.attributes()) to.append_copy(attribute);
    for (const pugi::xml_node child : from) {
        // `kept` holds ancestors as well as shapes, so a group on the way to a shape passes this
        // test while its other children drop out.
        if (!kept.contains(child)) continue;
        if (isGroup(child)) {
            copyKept(child, to.append_child("g"), kept);
        } else {
            to.append_copy(child);
        }
    }
}

void repeatBelow(pugi::xml_node group, const Matrix& outer, const std::vector<Vec2>& offsets) {
    const Matrix toDrawing = outer * transformOf(group);
    // The children are listed first because the loop inserts and removes siblings.
    for (const pugi::xml_node child : std::vector<pugi::xml_node>(group.begin(), group.end())) {
        // A clip must move with what it clips.
        if (isGroup(child) && !child.attribute("clip-path") && !child.attribute("mask")) {
            repeatBelow(child, toDrawing, offsets);
            continue;
        }
        for (const Vec2 offset : offsets) {
            const Matrix shift = Matrix::translation(offset.x, offset.y);
            // The shift is carried into the group's own coordinates: in a group scaled by 2, an
            // offset of 10 moves the child by 5.
            setTransform(group.insert_copy_before(child, child),
                         toDrawing.inverted() * shift * toDrawing * transformOf(child));
        }
        group.remove_child(child);
    }
}

}  // namespace

Drawing::Drawing() : document(std::make_unique<pugi::xml_document>()) {
    // definitions() and body() take the first and last child, so this order matters and nothing
    // may be added beside them.
    document->append_child("defs");
    document->append_child("g");
}

Drawing Drawing::only(const std::vector<pugi::xml_node>& shapes) const {
    std::set<pugi::xml_node> kept;
    // The climb stops at a node already kept, since its ancestors are in the set too.
    for (pugi::xml_node node : shapes) {
        while (node && kept.insert(node).second) node = node.parent();
    }
    Drawing part;
    for (const pugi::xml_node definition : definitions())
        part.definitions().append_copy(definition);
    copyKept(body(), part.body(), kept);
    return part;
}

void Drawing::repeatShapes(const std::vector<Vec2>& offsets) {
    repeatBelow(body(), {}, offsets);
}

std::string Drawing::markup() const {
    std::ostringstream out;
    document->save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

void setAttribute(pugi::xml_node node, const char* name, std::string_view value) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) attribute = node.append_attribute(name);
    attribute.set_value(value.data(), value.size());
}

void setTransform(pugi::xml_node node, const Matrix& matrix) {
    const std::string numbers = format(matrix);
    if (numbers == "1 0 0 1 0 0") {
        node.remove_attribute("transform");
    } else {
        setAttribute(node, "transform", "matrix(" + numbers + ')');
    }
}

Matrix transformOf(pugi::xml_node node) {
    return parseTransform(node.attribute("transform").value());
}

bool isGroup(pugi::xml_node node) {
    return node.name() == std::string_view("g");
}

}  // namespace bake
