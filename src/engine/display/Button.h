#pragma once

#include "engine/display/Sprite.h"
#include "engine/render/Texture.h"

class Image;
class TextField;

/// A picture that is pressed. It shows its down texture while held, or shrinks a little without
/// one.
class Button : public Sprite {
public:
    explicit Button(TexturePtr upTexture, TexturePtr downTexture = nullptr);

    /// The text over the picture, made on first use with the picture's size.
    TextField& label();

    /// Takes the touches of a rectangle centred on the picture, in place of the picture's own.
    void setTouchSize(Vec2 size);

    void dispose() override;
    Rect localBounds() const override { return area; }

    /// Sent when a touch that began on the button is released over it.
    Signal<> triggeredSignal;

protected:
    DisplayObject* hitTestLocal(Vec2 point) override;

private:
    void onTouch(const Touch& touch);
    bool takesTouches() const;
    void setDown(bool isDown);

    TexturePtr up;
    TexturePtr down;
    Rect area;
    std::shared_ptr<Sprite> face;
    std::shared_ptr<Image> picture;
    std::shared_ptr<TextField> text;
};
