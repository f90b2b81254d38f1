#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Graphics.h"

/// A vector drawing. It takes touches anywhere in its bounds; only what is on screen is drawn.
class Shape : public DisplayObject {
public:
    /// What is drawn through it before the next frame counts in the bounds.
    Graphics& graphics() {
        boundsChanged();
        return surface;
    }

    void dispose() override {
        surface.clear();
        DisplayObject::dispose();
    }
    Rect localBounds() const override { return surface.bounds(); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override {
        surface.draw(renderer, state);
    }
    double overdraw() const override { return 1; }  // the feathered edges of fills

private:
    mutable Graphics surface;  // builds its triangles when first asked
};
