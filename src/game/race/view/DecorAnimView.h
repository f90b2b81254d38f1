#pragma once

#include "engine/display/MovieClip.h"

/// A flipbook that stands in a level and loops on the race's step.
class DecorAnimView : public MovieClip {
public:
    explicit DecorAnimView(Textures frames, double fps = 30) : MovieClip(std::move(frames), fps) {}
};
