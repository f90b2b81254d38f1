/*
 * Places cards around a middle one and turns arrow taps and swipes into calls of onStep. A
 * subclass answers onStep by choosing a card, then calls placeCard for its cards and showArrows
 * last, as the middle card is brought to the front. Swipes are read from the stage's touches,
 * matched by touch id.
 */
#include "game/gui/SwipeCarousel.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Button.h"
#include "engine/display/Stage.h"
#include "game/GameConfig.h"
#include "game/gui/Widgets.h"

namespace {
constexpr double NEIGHBOUR_X = 192;
constexpr double NEIGHBOUR_SCALE = 0.7;
}  // namespace

SwipeCarousel::SwipeCarousel(const AssetManager& assets)
    : leftArrow(addArrow(assets, -1)), rightArrow(addArrow(assets, 1)) {
    Stage::instance().touchSignal.add({this, &SwipeCarousel::onStageTouch});
}

std::shared_ptr<Button> SwipeCarousel::addArrow(const AssetManager& assets, int step) {
    const auto move = [this, step] {
        // Keeps the press on the arrow from counting as a swipe as well, which would step twice.
        forgetSwipes();
        onStep(step);
    };
    return Widgets::edgeArrow(*this, assets, step, {this, move});
}

bool SwipeCarousel::placeCard(DisplayObject& card, int offset) {
    card.setVisible(std::abs(offset) <= 1);
    if (!card.visible()) return false;
    // A screen narrower than the layout gets the layout made smaller, so that the neighbours keep
    // their names clear of the middle card and their outer edges on the screen.
    const double fit = std::min(1.0, GameConfig::GAME_W / GameConfig::LAYOUT_W);
    // With GUI_DX 40 and a fit of 1, the right neighbour stands at 192 + 20 = 212. A negative
    // GUI_DX counts as 0.
    card.setX(offset * (NEIGHBOUR_X + std::max(GameConfig::GUI_DX, 0.0) / 2) * fit);
    card.setScale((offset == 0 ? 1 : NEIGHBOUR_SCALE) * fit);
    if (offset == 0) addChild(sharedFrom(&card));
    return true;
}

void SwipeCarousel::showArrows(bool left, bool right) {
    leftArrow->setVisible(left);
    rightArrow->setVisible(right);
    addChild(leftArrow);
    addChild(rightArrow);
}

void SwipeCarousel::setArrowTouchSize(Vec2 size) {
    leftArrow->setTouchSize(size);
    rightArrow->setTouchSize(size);
}

void SwipeCarousel::onStageTouch(const Touch& touch) {
    if (!onStage()) return forgetSwipes();
    if (touch.began()) swipeStarts[touch.id] = touch.position.x;
    if (!touch.ended()) return;

    // Takes the start out of the map. It is empty for a touch that began unseen or was forgotten.
    const auto start = swipeStarts.extract(touch.id);
    if (!start || touch.cancelled) return;
    const double dx = touch.position.x - start.mapped();
    // Dragging from 300 to 200 gives -100 and so the next card; a distance of exactly 64 does
    // nothing.
    if (std::abs(dx) > SWIPE_DISTANCE) onStep(dx > 0 ? -1 : 1);
}
