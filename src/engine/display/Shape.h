#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Graphics.h"

/// A vector drawing. It takes touches anywhere in its bounds; only what is on screen is drawn.
class Shape : public DisplayObject {
public:
    Graphics& graphics() { return surface; }

    void dispose() override {
        surface.clear();
        DisplayObject::dispose();
    }
    Rect localBounds() const override { return surface.bounds(); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override {
        surface.draw(renderer, state);
    }

private:
    mutable Graphics surface;  // builds its triangles when first asked
};
