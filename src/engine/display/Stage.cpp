/*
 * Maps the screen to stage units and turns raw input into signals. A touch fixes its chain of
 * objects when it begins, and later phases go to that chain wherever the finger moves. Fingers and
 * held keys are updated before listeners hear of them, since a listener may stop the stage.
 */
#include "engine/display/Stage.h"

#include <algorithm>

#include "engine/app/App.h"

Stage& Stage::instance() {
    return App::instance().stage();
}

Matrix Stage::screenMatrix() const {
    // With 400 units over 800 pixels that start at x 100, unit 50 lands on pixel 50 * 2 + 100 =
    // 200.
    return {view.width / size.x, 0, 0, view.height / size.y, view.x, view.y};
}

void Stage::stop() {
    isStarted = false;
    while (!fingers.empty()) cancel(fingers.back().id);
    for (const int code : std::exchange(heldKeys, {})) keyUpSignal.dispatch(code);
}

void Stage::advanceTime(double seconds) {
    if (!isStarted) return;
    enterFrameSignal.dispatch(seconds);
    sharedClock.advanceTime(seconds);
}

void Stage::handleKey(const KeyInput& key) {
    if (!isStarted) return;
    // A second press without a release finds the key held and sends nothing, nor does the release
    // of a key that is not held.
    const bool wasDown = std::erase(heldKeys, key.code) > 0;
    if (key.down) heldKeys.push_back(key.code);
    if (key.down != wasDown) (key.down ? keyDownSignal : keyUpSignal).dispatch(key.code);
}

void Stage::handleTouch(const TouchInput& input) {
    if (!isStarted) return;
    const Vec2 position = screenMatrix().inverted().apply(input.position);
    if (input.phase == TouchPhase::Began) return begin(input.id, position);

    const auto found = std::ranges::find(fingers, input.id, &Finger::id);
    if (found == fingers.end()) return;
    const Finger finger = *found;  // a listener may stop the stage
    found->position = position;
    if (input.phase == TouchPhase::Ended) fingers.erase(found);
    deliver(finger, {input.id, input.phase, position, finger.position});
}

void Stage::begin(int id, Vec2 position) {
    // An id that begins again without having ended gets its end first.
    cancel(id);
    Finger finger{id, position, {}};
    DisplayObject* target = hitTest(position);
    for (DisplayObject* object = target ? target : this; object; object = object->parent()) {
        finger.chain.push_back(sharedFrom(object));
    }
    fingers.push_back(finger);
    deliver(finger, {id, TouchPhase::Began, position, position});
}

void Stage::cancel(int id) {
    const auto found = std::ranges::find(fingers, id, &Finger::id);
    if (found == fingers.end()) return;
    const Finger finger = std::move(*found);
    fingers.erase(found);
    deliver(finger, {id, TouchPhase::Ended, finger.position, finger.position, nullptr, true});
}

void Stage::deliver(const Finger& finger, Touch touch) {
    std::vector<DisplayObjectPtr> chain;
    // Locking the whole chain first keeps the remaining objects alive through each listener. If
    // the target is gone, its nearest living ancestor takes its place.
    for (const auto& link : finger.chain) {
        if (auto object = link.lock()) chain.push_back(std::move(object));
    }
    touch.target = chain.front().get();
    for (const auto& object : chain) object->touchSignal.dispatch(touch);
}
