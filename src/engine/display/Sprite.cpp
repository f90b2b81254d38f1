/*
 * Keeps a list of children and passes drawing, bounds and hit tests on to them. When the list
 * changes, childrenChanged drops the index and restarts the count of steady draws. Drawing turns
 * the renderer's clip into local units and visits the children: all of them or, in a large and
 * steady container, those that the index finds near.
 */
#include "engine/display/Sprite.h"

#include <algorithm>
#include <stdexcept>

#include "engine/display/ChildIndex.h"
#include "engine/render/Renderer.h"

namespace {

// Below this many children, visiting them all costs less than keeping an index.
constexpr int INDEXED_CHILDREN = 64;
// Children that come and go every few frames, such as particles, are not worth indexing.
constexpr int STEADY_DRAWS = 8;

}  // namespace

Sprite::Sprite() = default;

Sprite::~Sprite() {
    // Others may still own a child, which must not point to a container that is gone.
    for (const auto& child : childList) child->container = nullptr;
}

void Sprite::addChild(DisplayObjectPtr child) {
    addChildAt(std::move(child), numChildren());
}

void Sprite::addChildAt(DisplayObjectPtr child, int index) {
    if (!child || child->contains(this)) throw std::logic_error("This cannot be a child here");
    // Leaving the old parent comes first: within the same container it shortens the list, and only
    // then is the index clamped.
    child->removeFromParent();
    child->container = this;
    childList.insert(childList.begin() + std::clamp(index, 0, numChildren()), std::move(child));
    childrenChanged();
}

void Sprite::removeChild(DisplayObject* child, bool dispose) {
    const int index = childIndex(child);
    if (index < 0) return;
    const DisplayObjectPtr removed = std::move(childList[index]);
    childList.erase(childList.begin() + index);
    removed->container = nullptr;
    childrenChanged();
    if (dispose) removed->dispose();
}

void Sprite::removeChildren(bool dispose) {
    const auto removed = std::exchange(childList, {});
    for (const auto& child : removed) child->container = nullptr;
    childrenChanged();
    if (!dispose) return;
    for (const auto& child : removed) child->dispose();
}

int Sprite::childIndex(const DisplayObject* child) const {
    // The search below has no lower limit: a child whose container is this one must be in the
    // list.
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
        // An empty child would stretch the union to its position; a flat one with a width or a
        // height still counts.
        if (bounds.width > 0 || bounds.height > 0) all = all ? all->united(bounds) : bounds;
    }
    return all.value_or(Rect{});
}

std::optional<Rect> Sprite::paintedBounds() const {
    std::optional<Rect> all = Rect{};
    for (const auto& child : childList) {
        const std::optional<Rect> painted = child->paintedBounds();
        // One child without painted bounds leaves the container without them too, as a union of
        // the rest could be too small.
        if (!painted) return std::nullopt;
        if (painted->width <= 0 && painted->height <= 0) continue;
        const Rect bounds = child->matrix().apply(*painted);
        all = all->width > 0 || all->height > 0 ? all->united(bounds) : bounds;
    }
    return all;
}

void Sprite::childChanged(DisplayObject& child) {
    if (index) index->stale(child.indexSlot);
}

void Sprite::childrenChanged() {
    index = nullptr;
    steadyDraws = 0;
    changed();
}

std::optional<Rect> Sprite::paintedInParent(const DisplayObject& child) {
    const auto bounds = child.paintedBounds();
    return bounds ? std::optional(child.matrix().apply(*bounds)) : bounds;
}

bool Sprite::indexed() {
    // With 64 children or more, seven draws after a change visit them all and the eighth builds
    // the index.
    if (numChildren() < INDEXED_CHILDREN || ++steadyDraws < STEADY_DRAWS) return false;
    if (!index) {
        std::vector<std::optional<Rect>> painted;
        painted.reserve(childList.size());
        for (const auto& child : childList) {
            // The slot stays right because a change of the list drops the index.
            child->indexSlot = static_cast<int>(painted.size());
            painted.push_back(paintedInParent(*child));
        }
        index = std::make_unique<ChildIndex>(painted);
    }
    return true;
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    const Rect view = state.matrix.inverted().apply(renderer.clip());
    const auto visit = [&](DisplayObject& child) {
        if (child.isVisible && !child.outside(view)) child.render(renderer, state);
    };
    if (!indexed()) {
        for (const auto& child : childList) visit(*child);
        return;
    }
    const auto where = [this](int slot) { return paintedInParent(*childList[slot]); };
    for (const int slot : index->near(view, where)) visit(*childList[slot]);
}

DisplayObject* Sprite::hitTestLocal(Vec2 point) {
    // The last child is drawn on top, so it is asked first.
    for (auto child = childList.rbegin(); child != childList.rend(); ++child) {
        if (DisplayObject* hit = (*child)->hitTest(point)) return hit;
    }
    return nullptr;
}
