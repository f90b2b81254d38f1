#include "engine/display/Sprite.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/Renderer.h"

Sprite::~Sprite() {
    for (const auto& child : childList) child->container = nullptr;
}

void Sprite::addChild(DisplayObjectPtr child) {
    addChildAt(std::move(child), numChildren());
}

void Sprite::addChildAt(DisplayObjectPtr child, int index) {
    if (!child || child->contains(this)) throw std::logic_error("This cannot be a child here");
    child->removeFromParent();
    child->container = this;
    childList.insert(childList.begin() + std::clamp(index, 0, numChildren()), std::move(child));
}

void Sprite::removeChild(DisplayObject* child, bool dispose) {
    const int index = childIndex(child);
    if (index < 0) return;
    const DisplayObjectPtr removed = std::move(childList[index]);
    childList.erase(childList.begin() + index);
    removed->container = nullptr;
    if (dispose) removed->dispose();
}

void Sprite::removeChildren(bool dispose) {
    const auto removed = std::exchange(childList, {});
    for (const auto& child : removed) child->container = nullptr;
    if (!dispose) return;
    for (const auto& child : removed) child->dispose();
}

int Sprite::childIndex(const DisplayObject* child) const {
    if (!child || child->container != this) return -1;
    // What comes and goes is mostly on top.
    int index = numChildren() - 1;
    while (childList[index].get() != child) --index;
    return index;
}

void Sprite::dispose() {
    removeChildren(true);
    DisplayObject::dispose();
}

Rect Sprite::localBounds() const {
    std::optional<Rect> all;
    for (const auto& child : childList) {
        const Rect bounds = child->bounds();
        if (bounds.width > 0 || bounds.height > 0) all = all ? all->united(bounds) : bounds;
    }
    return all.value_or(Rect{});
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    const Rect view = state.matrix.inverted().apply(renderer.clip());
    for (const auto& child : childList) {
        if (child->isVisible && !child->outside(view)) child->render(renderer, state);
    }
}

DisplayObject* Sprite::hitTestLocal(Vec2 point) {
    for (auto child = childList.rbegin(); child != childList.rend(); ++child) {
        if (DisplayObject* hit = (*child)->hitTest(point)) return hit;
    }
    return nullptr;
}
