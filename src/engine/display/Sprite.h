#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/display/DisplayObject.h"

class ChildIndex;

/// A container: it shares the ownership of its children, and draws them first to last. One with
/// many children, such as a layer of a long level, finds those on screen through an index.
class Sprite : public DisplayObject {
public:
    Sprite();
    ~Sprite() override;

    /// Makes a child on top of the others: `auto icon = add<Image>(texture);`
    template <class T, class... Args>
    std::shared_ptr<T> add(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// An object has one parent, so these also move it. The index is clamped.
    void addChild(DisplayObjectPtr child);
    void addChildAt(DisplayObjectPtr child, int index);

    void removeChild(DisplayObject* child, bool dispose = false);
    void removeChildren(bool dispose = false);

    int numChildren() const { return static_cast<int>(childList.size()); }
    const std::vector<DisplayObjectPtr>& children() const { return childList; }

    /// -1 for an object that is no child.
    int childIndex(const DisplayObject* child) const;

    /// Also removes and disposes the children. The empty container can be filled again.
    void dispose() override;
    Rect localBounds() const override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    DisplayObject* hitTestLocal(Vec2 point) override;
    std::optional<Rect> paintedBounds() const override;

private:
    friend class DisplayObject;

    void childChanged(DisplayObject& child);
    void childrenChanged();
    bool indexed();

    /// What a child may paint, in this container's units.
    static std::optional<Rect> paintedInParent(const DisplayObject& child);

    std::vector<DisplayObjectPtr> childList;
    std::unique_ptr<ChildIndex> index;
    int steadyDraws = 0;  // since children were last added or removed
};

/// Takes a view off the display, disposes it and drops it; does nothing to an empty pointer.
template <class T>
void discard(std::shared_ptr<T>& view) {
    if (const auto old = std::exchange(view, nullptr)) old->removeFromParent(true);
}
