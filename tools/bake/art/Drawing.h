#pragma once

#include <functional>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/geometry/Matrix.h"
#include "engine/geometry/Motion.h"

namespace bake {

/// A drawing in plain SVG that stands alone: no shorthand, no <use>, and only the definitions that
/// it needs.
class Drawing {
public:
    /// The attribute of a group that moves, an index into `motions`.
    static constexpr const char* BONE = "data-bone";

    Drawing();

    pugi::xml_node definitions() const { return document->first_child(); }
    pugi::xml_node body() const { return document->last_child(); }

    /// A copy with only these shapes, each still inside its groups.
    Drawing only(const std::vector<pugi::xml_node>& shapes) const;
    /// Gives every shape a copy at each offset, next to it in the order of drawing.
    void repeatShapes(const std::vector<Vec2>& offsets);

    /// What goes inside the <svg> element.
    std::string markup() const;

    std::vector<Motion> motions;

private:
    std::unique_ptr<pugi::xml_document> document;
};

void setAttribute(pugi::xml_node node, const char* name, std::string_view value);
void setTransform(pugi::xml_node node, const Matrix& matrix);
Matrix transformOf(pugi::xml_node node);
bool isGroup(pugi::xml_node node);

}  // namespace bake
