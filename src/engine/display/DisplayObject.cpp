/*
 * Keeps the placement, touch testing and drawing state shared by the nodes of the display tree.
 * Setters only mark the matrix and cull bounds stale; both are worked out when next asked for.
 * Drawing passes matrix, alpha and blend mode down from parent to child, while a touch point goes
 * down through inverted matrices. Filter, clip and name sit in a separate block that is allocated
 * on first use.
 */
#include "engine/display/DisplayObject.h"

#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"

// Render unpacks these fields by position, so their order must match the names there.
struct DisplayObject::Extras {
    std::optional<ColorMatrixFilter> filter;
    std::optional<Rect> clip;
    std::string name;
};

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

DisplayObject::Extras& DisplayObject::extras() {
    if (!rarelyUsed) rarelyUsed = std::make_unique<Extras>();
    return *rarelyUsed;
}

void DisplayObject::setWidth(double width) {
    // Scale goes back to 1 first, so that width() measures the unscaled object: 50 units set to
    // 100 gives scale 2. An object of no width keeps scale 1.
    setScaleX(1);
    if (const double natural = this->width(); natural != 0) setScaleX(width / natural);
}

void DisplayObject::setHeight(double height) {
    setScaleY(1);
    if (const double natural = this->height(); natural != 0) setScaleY(height / natural);
}

void DisplayObject::setFilter(const ColorMatrixFilter& filter) {
    extras().filter = filter;
}

void DisplayObject::clearFilter() {
    if (rarelyUsed) rarelyUsed->filter.reset();
}

bool DisplayObject::hasFilter() const {
    return rarelyUsed && rarelyUsed->filter;
}

void DisplayObject::setClipRect(std::optional<Rect> rect) {
    extras().clip = rect;
}

const std::string& DisplayObject::name() const {
    static const std::string none;
    return rarelyUsed ? rarelyUsed->name : none;
}

void DisplayObject::setName(std::string name) {
    extras().name = std::move(name);
}

bool DisplayObject::onStage() const {
    return container ? container->onStage() : dynamic_cast<const Stage*>(this) != nullptr;
}

bool DisplayObject::contains(const DisplayObject* object) const {
    while (object && object != this) object = object->container;
    return object != nullptr;
}

void DisplayObject::removeFromParent(bool dispose) {
    if (container) {
        container->removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

void DisplayObject::dispose() {
    touchSignal.removeAll();
    cancelCallbacks();
}

const Matrix& DisplayObject::matrix() const {
    if (matrixStale) {
        Matrix& m = cachedMatrix;
        m = Matrix::scaling(stretch.x, stretch.y);
        if (angle != 0) m = Matrix::rotation(angle) * m;
        // The translation is still zero here, so this gives the offset that puts the pivot on the
        // position. With position 100, pivot 10 and scale 2, the corner lies at 80, and 10 * 2 +
        // 80 = 100.
        const Vec2 corner = place - m.apply(anchor);
        m.tx = corner.x;
        m.ty = corner.y;
        matrixStale = false;
    }
    return cachedMatrix;
}

Matrix DisplayObject::globalMatrix() const {
    return container ? container->globalMatrix() * matrix() : matrix();
}

std::optional<Rect> DisplayObject::paintedBounds() const {
    // An object that never reports its bounds has no known place, so it must not be culled.
    if (!cullable) return std::nullopt;
    return localBounds().inflated(overdraw());
}

void DisplayObject::changed() {
    for (DisplayObject* child = this; child->container; child = child->container) {
        child->container->childChanged(*child);
    }
}

void DisplayObject::refreshCullBounds() {
    cullBounds = matrix().apply(localBounds().inflated(overdraw()));
    cullBoundsStale = false;
}

DisplayObject* DisplayObject::hitTest(Vec2 point) {
    // A zero determinant has no inverse. Opacity is not tested, so an object with alpha 0 is not
    // drawn but can still be touched.
    if (!isVisible || !isTouchable || matrix().determinant() == 0) return nullptr;
    const Vec2 local = matrix().inverted().apply(point);
    if (rarelyUsed && rarelyUsed->clip && !rarelyUsed->clip->contains(local)) return nullptr;
    return hitTestLocal(local);
}

DisplayObject* DisplayObject::hitTestLocal(Vec2 point) {
    return localBounds().contains(point) ? this : nullptr;
}

void DisplayObject::render(Renderer& renderer, const DrawState& parentState) {
    if (!isVisible || opacity == 0 || stretch.x == 0 || stretch.y == 0) return;
    const DrawState state{parentState.matrix * matrix(), parentState.alpha * opacity,
                          blend == BlendMode::Inherit ? parentState.blend : blend};
    // Without extras there is no renderer state to save or restore.
    if (!rarelyUsed) return draw(renderer, state);

    const Rect outerClip = renderer.clip();
    const ColorMatrixFilter outerFilter = renderer.filter();
    const auto& [filter, clip, name] = *rarelyUsed;
    // The clip is intersected with the outer one, so a child cannot draw outside an ancestor's
    // clip. Both clip and filter are put back below for the siblings that follow.
    if (clip) renderer.setClip(outerClip.intersected(state.matrix.apply(*clip)));
    if (filter) renderer.setFilter(outerFilter * *filter);
    if (!renderer.clip().empty()) draw(renderer, state);
    if (filter) renderer.setFilter(outerFilter);
    renderer.setClip(outerClip);
}

void DisplayObject::onTouchBegan(Callback<const Touch&> callback) {
    touchSignal.add([callback = std::move(callback)](const Touch& touch) {
        if (touch.began()) callback(touch);
    });
}
