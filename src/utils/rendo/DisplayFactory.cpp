/*
 * Builds buttons, images and text fields, and draws rectangles into a given graphics object. Each
 * getter sets what is special to its type, then passes the object to one shared helper that gives
 * it position and pivot and adds it to the parent. Text fields are first cut to a largest size.
 */
#include "utils/rendo/DisplayFactory.h"

#include <cmath>

#include "engine/display/Graphics.h"

namespace {

template <class T>
std::shared_ptr<T> placed(std::shared_ptr<T> object, Sprite* parent, Vec2 position, bool centred,
                          Vec2 pivot) {
    object->setPosition(position);
    object->setPivot(pivot);
    // Comes after setPivot because it overwrites the pivot: when centred is true, the given pivot
    // has no effect.
    if (centred) DisplayFactory::pivotToCenter(*object);
    if (parent) parent->addChild(object);
    return object;
}

// Cuts a side to the cap, and moves its start so that the middle stays.
double capped(double side, double& start) {
    if (side <= DisplayFactory::MAX_TF_SIZE) return side;
    // With a cap of 854, a side of 1000 that starts at 10 becomes 854 starting at 83, and the
    // middle stays at 510. The shift is cut to a whole number, so an odd excess moves the middle
    // by half a unit.
    start += std::trunc((side - DisplayFactory::MAX_TF_SIZE) / 2);
    return DisplayFactory::MAX_TF_SIZE;
}

}  // namespace

void DisplayFactory::drawRect(Graphics& graphics, double w, double h, const Paint& fill,
                              const Paint& line, double radius, double x, double y,
                              double thickness) {
    if (const auto* texture = std::get_if<TexturePtr>(&fill)) graphics.beginTextureFill(*texture);
    if (const auto* color = std::get_if<Color>(&fill)) graphics.beginFill(*color);
    // Clears a line style left by earlier drawing, so that an empty line paint gives no outline.
    graphics.noLine();
    if (const auto* texture = std::get_if<TexturePtr>(&line)) {
        // The outline is as thick as the texture is high; the thickness argument counts for
        // colours alone.
        graphics.lineTexture((*texture)->height(), *texture);
    }
    if (const auto* color = std::get_if<Color>(&line)) graphics.lineStyle(thickness, *color);
    graphics.drawRoundRect(x, y, w, h, radius);
    graphics.endFill();
    // The graphics object lives on after the call, so the outline must not carry over to what is
    // drawn next.
    graphics.noLine();
}

std::shared_ptr<Button> DisplayFactory::getButton(Sprite* parent, TexturePtr upTexture,
                                                  TexturePtr downTexture, double x, double y,
                                                  bool centred, double pivotX, double pivotY,
                                                  Callback<> triggered) {
    auto button = std::make_shared<Button>(std::move(upTexture), std::move(downTexture));
    button->triggeredSignal.add(std::move(triggered));
    return placed(std::move(button), parent, {x, y}, centred, {pivotX, pivotY});
}

std::shared_ptr<Image> DisplayFactory::getImage(Sprite* parent, TexturePtr texture, double x,
                                                double y, bool centred, double pivotX,
                                                double pivotY, bool touchable) {
    auto image = std::make_shared<Image>(std::move(texture));
    image->setTouchable(touchable);
    return placed(std::move(image), parent, {x, y}, centred, {pivotX, pivotY});
}

std::shared_ptr<TextField> DisplayFactory::getTextField(Sprite* parent, int width, int height,
                                                        std::string_view text, double x, double y,
                                                        const std::string& fontName,
                                                        double fontSize, Color color, HAlign hAlign,
                                                        VAlign vAlign, bool centred,
                                                        bool touchable) {
    // Both calls may also move x and y, so they must run before the position is handed to placed.
    const double w = capped(width, x);
    const double h = capped(height, y);
    auto field = std::make_shared<TextField>(w, h, text, fontName, fontSize, color);
    field->setHAlign(hAlign);
    field->setVAlign(vAlign);
    field->setTouchable(touchable);
    return placed(std::move(field), parent, {x, y}, centred, {});
}

// The pivot is worked out once, from the size at the time of the call; an object that changes size
// later needs another call to stay centred.
void DisplayFactory::pivotToCenter(DisplayObject& object) {
    const Rect own = object.localBounds();
    object.setPivot(own.width / 2, own.height / 2);
}
