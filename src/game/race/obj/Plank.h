/*
 * Keeps a plank's body and picture together with the start state that `reset` restores after a
 * toggle has changed them.
 */
#pragma once

#include <span>

#include "engine/physics/Body.h"
#include "interfaces/IActivatable.h"
#include "interfaces/IReseted.h"

class Shape;
struct PlankRecord;

/// A strip along a line, fixed or loose, that a toggle can drop or take away.
class Plank : public IActivatable, public IReseted, public std::enable_shared_from_this<Plank> {
public:
    void create(const PlankRecord& record, physics::Space& space);

    void activate() override;
    void deactivate() override {}
    void reset() override;
    void dispose() override;

    int id = -1;

private:
    static constexpr int FALL = 0, VANISH = 1;

    void createBody(const PlankRecord& record, std::span<const Vec2> line);
    void setFilter(physics::Filter to);

    // The body's origin after alignment, or the record's position when there is no body.
    Vec2 start;
    // Type and filter as first built, kept because a fall changes both on the body.
    physics::BodyType type = physics::BodyType::Static;
    physics::Filter filter;
    physics::BodyPtr body;
    std::shared_ptr<Shape> shape;
    int action = FALL;
};
