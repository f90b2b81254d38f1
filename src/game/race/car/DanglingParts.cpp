/*
 * Hangs a chain of boxes on a chassis, each joined to the one before it by a pivot that bounds the
 * swing and a weld that holds the pose. Building makes the chain; a reset then puts it in place
 * with unsprung welds and starts a countdown. Updates run that countdown out and give the welds
 * their springs, so without a reset after building the springs are not set.
 */
#include "game/race/car/DanglingParts.h"

#include "engine/physics/Compound.h"
#include "engine/physics/Joints.h"
#include "game/data/car/CarGeometry.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/Materials.h"
#include "game/race/physics/RacePhysics.h"

using namespace physics;

namespace {
constexpr double BOB_FREQUENCY = 2;
constexpr double WIDEST_SWING = 0.5;  // radians; further, and a head would dip into the bonnet
}  // namespace

void DanglingParts::build(const CarGeometry& geometry, const BodyPtr& chassis, Compound& compound) {
    remove(compound);
    BodyPtr holder = chassis;
    Vec2 holderOffset;
    for (std::size_t i = 0; i < geometry.parts.size(); ++i) {
        const CarGeometry::Part& box = geometry.parts[i];
        const Vec2 offset{box.x, box.y};
        const BodyPtr body = Body::create(BodyType::Dynamic, chassis->position() + offset);
        body->addBox(box.w, box.h, {Materials::WIEGHTLESS, Filters::NOTHING});

        // One hinge is told from both bodies. With parts at y -40 and -60 and the second hinge at
        // -50, it lies at -10 on the holder and at 10 on the part.
        const Vec2 onHolder = geometry.joints[i] - holderOffset;
        const Vec2 onPart = geometry.joints[i] - offset;
        parts.push_back({body, std::make_shared<PivotJoint>(holder, body, onHolder, onPart),
                         std::make_shared<WeldJoint>(holder, body, onHolder, onPart), offset,
                         geometry.joints[i], box.r});
        parts.back().pivot->limitSwing(WIDEST_SWING);
        compound.add(body);
        compound.add(parts.back().pivot);
        compound.add(parts.back().weld);
        holder = body;
        holderOffset = offset;
    }
}

void DanglingParts::remove(Compound& compound) {
    for (const Part& part : parts) {
        compound.remove(part.pivot);
        compound.remove(part.weld);
        compound.remove(part.body);
    }
    parts.clear();
}

void DanglingParts::reset(Vec2 chassisPosition) {
    weldsDelay = STIFF_TIME;
    for (const Part& part : parts) {
        part.weld->setSpring(std::nullopt);
        RacePhysics::stopBody(*part.body);
        part.body->setPose(chassisPosition + part.offset, part.rotation);
    }
}

void DanglingParts::update(double time) {
    if (weldsDelay <= 0) return;
    weldsDelay -= time;
    // Steps of 0.2 take the delay from 0.5 to 0.3, 0.1 and -0.1, so the springs come in once, on
    // the third step.
    if (weldsDelay > 0) return;
    for (std::size_t i = 0; i < parts.size(); ++i) parts[i].weld->setSpring(springOf(i));
}

// A weld knows only of its own part. It is made stiffer by the load of those further up the chain,
// or a head would topple under its hat.
Spring DanglingParts::springOf(std::size_t index) const {
    const Part& own = parts[index];
    const auto inertiaOf = [&](const Part& part) {
        return part.body->inertiaAbout(own.hinge - part.offset);
    };
    double loaded = 0;
    for (std::size_t i = index; i < parts.size(); ++i) loaded += inertiaOf(parts[i]);
    // With an inertia of 1 for the part and 3 for those beyond it, the root is 2 and the frequency
    // 4. The last part carries just itself and gets 2.
    return {.frequency = BOB_FREQUENCY * std::sqrt(loaded / inertiaOf(own))};
}
