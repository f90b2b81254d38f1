/*
 * Holds the size and colour of a plain rectangle; the size is fixed when it is made, while the
 * colour can change later.
 */
#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/render/Bitmap.h"

/// A rectangle of one colour.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = 0xFFFFFF, double alpha = 1);

    void setColor(Color color) { fill = color; }
    Rect localBounds() const override { return area; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Rect area;
    Color fill;
};
