/*
 * Turns touches on a picture into a press that shows at once and a signal on release. The picture
 * and the label hang under an inner face sprite, so the pressed shrink moves both while the
 * button's own area stays fixed. Each touch event is checked against that area, then against the
 * ancestors' state, before listeners are told.
 */
#include "engine/display/Button.h"

#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace {
constexpr double PRESSED_SCALE = 0.92;
constexpr double REACH = 24;  // units by which a finger may slip off and still press
}  // namespace

// The up texture is moved only in the body, since the comparison and the image still need it in
// the initialisers. Pivot and position share the centre, so a 100 unit wide face shrinks to 4..96.
Button::Button(TexturePtr upTexture, TexturePtr downTexture)
    : down(downTexture == upTexture ? nullptr : std::move(downTexture)),
      face(add<Sprite>()),
      picture(face->add<Image>(upTexture)) {
    up = std::move(upTexture);
    area = picture->localBounds();
    face->setPivot(area.center());
    face->setPosition(area.center());
    touchSignal.add({this, &Button::onTouch});
}

void Button::setTouchSize(Vec2 size) {
    const Vec2 centre = area.center();
    area = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

TextField& Button::label() {
    if (!text) text = face->add<TextField>(area.width, area.height);
    return *text;
}

void Button::dispose() {
    up = down = nullptr;
    triggeredSignal.removeAll();
    Sprite::dispose();
}

// Returns the button itself, so the face, picture and label inside never become the touch's
// target.
DisplayObject* Button::hitTestLocal(Vec2 point) {
    return area.contains(point) ? this : nullptr;
}

void Button::onTouch(const Touch& touch) {
    const bool pressed =
        !touch.cancelled && area.inflated(REACH).contains(globalToLocal(touch.position));
    setDown(pressed && !touch.ended());
    // Listeners run last, after the face is back up.
    if (pressed && touch.ended() && takesTouches()) triggeredSignal.notify();
}

// A screen that blocked its input, or went away, while the finger was down is not acted on.
bool Button::takesTouches() const {
    for (const DisplayObject* object = this; object; object = object->parent()) {
        if (!object->visible() || !object->touchable()) return false;
    }
    // A detached tree can pass the loop, so the root is checked too.
    return onStage();
}

void Button::setDown(bool isDown) {
    if (down) {
        picture->setTexture(isDown ? down : up);
    } else {
        face->setScale(isDown ? PRESSED_SCALE : 1);
    }
}
