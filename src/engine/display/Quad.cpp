/*
 * Sets up a rectangle with its top left corner at the origin and draws it without a texture.
 */
#include "engine/display/Quad.h"

#include "engine/render/Renderer.h"

Quad::Quad(double width, double height, Color color, double alpha)
    : area{0, 0, width, height}, fill(color) {
    setAlpha(alpha);
    boundsChanged();
}

void Quad::draw(Renderer& renderer, const DrawState& state) {
    renderer.drawQuad(nullptr, area, {}, state, fill);
}
