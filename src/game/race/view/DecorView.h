#pragma once

#include "engine/display/Image.h"

/// A picture that stands in a level and does nothing.
class DecorView : public Image {
public:
    using Image::Image;
};
