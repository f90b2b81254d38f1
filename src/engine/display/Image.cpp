/*
 * Keeps a texture with the rectangle it covers, reports changed bounds when that size changes, and
 * hands texture and tint to the renderer.
 */
#include "engine/display/Image.h"

#include "engine/formats/ContentError.h"
#include "engine/render/Renderer.h"

Image::Image(TexturePtr texture) {
    setTexture(std::move(texture));
}

void Image::setTexture(TexturePtr texture) {
    if (!texture) throw ContentError("the art folder", "a picture that is needed is missing");
    picture = std::move(texture);
    const Rect size{0, 0, picture->width(), picture->height()};
    // Pictures of one size can be swapped without upsetting the bounds.
    if (size == area) return;
    area = size;
    boundsChanged();
}

void Image::dispose() {
    picture.reset();
    DisplayObject::dispose();
}

void Image::draw(Renderer& renderer, const DrawState& state) {
    if (picture) renderer.drawTexture(*picture, state, tint);
}
