#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display/Touch.h"
#include "engine/geometry/Matrix.h"
#include "signals/Signal.h"

class Renderer;
class Sprite;
enum class BlendMode;
struct ColorMatrixFilter;
struct DrawState;

/// A node of the display tree, always made by `std::make_shared` or `Sprite::add`. Its pivot is the
/// point of its own units that lands on its position, and about which it turns and scales.
class DisplayObject : public Trackable {
public:
    DisplayObject();
    ~DisplayObject() override;

    double x() const { return place.x; }
    double y() const { return place.y; }
    Vec2 position() const { return place; }
    void setX(double x) { setPosition({x, place.y}); }
    void setY(double y) { setPosition({place.x, y}); }
    void setPosition(double x, double y) { setPosition({x, y}); }
    void setPosition(Vec2 position) { place = position, moved(); }

    Vec2 pivot() const { return anchor; }
    void setPivot(double x, double y) { setPivot({x, y}); }
    void setPivot(Vec2 pivot) { anchor = pivot, moved(); }

    double scaleX() const { return stretch.x; }
    double scaleY() const { return stretch.y; }
    void setScaleX(double scale) { setScale(scale, stretch.y); }
    void setScaleY(double scale) { setScale(stretch.x, scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double x, double y) { stretch = {x, y}, moved(); }

    /// Radians, clockwise.
    double rotation() const { return angle; }
    void setRotation(double radians) { angle = radians, moved(); }

    /// The size in the parent's units. Setting it scales the object.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    void setWidth(double width);
    void setHeight(double height);

    double alpha() const { return opacity; }
    void setAlpha(double alpha) { opacity = std::clamp(alpha, 0.0, 1.0); }
    bool visible() const { return isVisible; }
    void setVisible(bool visible) { isVisible = visible; }

    /// An object that is not touchable, or not visible, lets touches through, as do its children.
    bool touchable() const { return isTouchable; }
    void setTouchable(bool touchable) { isTouchable = touchable; }

    /// These three act on the whole subtree. The clip rectangle is in the object's own units.
    void setBlendMode(BlendMode mode) { blend = mode; }
    void setFilter(const ColorMatrixFilter& filter);
    void clearFilter();
    bool hasFilter() const;
    void setClipRect(std::optional<Rect> rect);

    /// What tests and the playtester find a control by.
    const std::string& name() const;
    void setName(std::string name);

    Sprite* parent() const { return container; }
    bool onStage() const;

    /// Whether this is `object` or one of its ancestors.
    bool contains(const DisplayObject* object) const;

    /// This may destroy the object, unless one of its callbacks is running or someone holds it.
    void removeFromParent(bool dispose = false);

    /// Lets go of textures and children, removes the object's listeners, and silences everything
    /// bound to it: what it listens to, its tweens, its delayed calls. May be called twice.
    virtual void dispose();

    /// From the object's units to its parent's, and to the stage's.
    const Matrix& matrix() const;
    Matrix globalMatrix() const;
    Vec2 globalToLocal(Vec2 point) const { return globalMatrix().inverted().apply(point); }

    virtual Rect localBounds() const = 0;
    Rect bounds() const { return matrix().apply(localBounds()); }
    Rect globalBounds() const { return globalMatrix().apply(localBounds()); }

    /// The topmost touchable object at a point given in the parent's units.
    DisplayObject* hitTest(Vec2 point);

    /// Draws the object under its parent's state.
    void render(Renderer& renderer, const DrawState& parentState);

    Signal<const Touch&> touchSignal;

    /// Adds a listener to `touchSignal` that hears only of touches that begin.
    void onTouchBegan(Callback<const Touch&> callback);

protected:
    virtual void draw(Renderer& renderer, const DrawState& state) = 0;
    virtual DisplayObject* hitTestLocal(Vec2 point);

    /// An object that calls this whenever its `localBounds` change, and once when it is made, is
    /// skipped while it is off the screen.
    void boundsChanged() {
        cullable = cullBoundsStale = true;
        if (container) changed();
    }

    /// What it may paint, in its own units, if it says whenever that changes.
    virtual std::optional<Rect> paintedBounds() const;

    /// Tells the containers above that what this paints may have moved.
    void changed();

    /// How far beyond its bounds the object may draw.
    virtual double overdraw() const { return 0; }

private:
    friend class Sprite;
    struct Extras;

    void moved() {
        matrixStale = cullBoundsStale = true;
        if (container) changed();
    }
    bool outside(const Rect& parentView) {
        if (!cullable) return false;
        if (cullBoundsStale) refreshCullBounds();
        return !cullBounds.intersects(parentView);
    }
    void refreshCullBounds();
    Extras& extras();

    Rect cullBounds;
    bool isVisible = true;
    bool isTouchable = true;
    bool cullable = false;
    bool cullBoundsStale = true;
    mutable bool matrixStale = true;
    BlendMode blend{};
    int indexSlot = 0;  // its place among its container's children, while they are indexed
    Vec2 place;
    Vec2 anchor;
    Vec2 stretch{1, 1};
    double angle = 0;
    double opacity = 1;
    mutable Matrix cachedMatrix;
    Sprite* container = nullptr;
    std::unique_ptr<Extras> rarelyUsed;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;
