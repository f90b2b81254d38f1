#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

/// Shows a texture, with its top left corner at the origin.
class Image : public DisplayObject {
public:
    /// A missing texture is a ContentError.
    explicit Image(TexturePtr texture);

    const TexturePtr& texture() const { return picture; }

    /// The image takes the new texture's size.
    void setTexture(TexturePtr texture);

    /// Multiplies the texture's colours.
    void setColor(Color color) { tint = color; }

    void dispose() override;
    Rect localBounds() const override { return area; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    TexturePtr picture;
    Rect area;
    Color tint = 0xFFFFFF;
};
