#pragma once

#include "bake/art/Sheet.h"
#include "engine/geometry/Motion.h"

namespace bake {

/// The movement that is marked on an element.
Motion motionOf(const Element& element);
/// The path data of an element with q:morph at a time from 0 to 1.
std::string morphedPath(const Element& element, double time);
bool shownInFrame(const Element& element, int frame);

/// The count of a flipbook's frames; 0 for a still drawing.
int frameCountOf(const Element& element);

}  // namespace bake
