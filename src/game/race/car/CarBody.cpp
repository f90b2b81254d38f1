/*
 * Builds the chassis and carries it through a race. Setup makes the mass boxes, joins the
 * compound, adds the skin's outline and dangling parts, and ends in a restart; the wheels are
 * attached after that. Each update advances the parts and the ground contact, and raises
 * `reseting` when the chassis has lain on the ground too long without both wheels down. `reset`
 * then turns it a frame at a time until it lowers that flag. Both need the two wheels attached,
 * since they read them through the suspension.
 */
#include "game/race/car/CarBody.h"

#include <algorithm>
#include <array>

#include "engine/display/Image.h"
#include "engine/physics/Compound.h"
#include "engine/physics/Joints.h"
#include "game/data/car/CarsData.h"
#include "game/race/car/CarBodyView.h"
#include "game/race/car/CarWheel.h"
#include "game/race/car/WheelParams.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/Materials.h"
#include "game/race/physics/RacePhysics.h"

using namespace physics;

namespace {
constexpr Vec2 DOWN{0, 1};
// About 1.8 degrees either way counts as upright.
constexpr double UPRIGHT_TOLERANCE = 0.01 * PI;

/// Of the boxes that give the chassis its mass; the car file sets their density.
constexpr Material MASS{.elasticity = 0.2, .dynamicFriction = 0.5, .staticFriction = 0.5};
}  // namespace

void CarBody::setup(const CarParams& params, bool player, Vec2 position, Compound& carCompound) {
    isPlayer = player;
    if (!isPlayer) body->addTag(CbTypes::BODY_COLLIDER_BOT);
    // The body and this circle outlast a release, so a later setup finds the circle and must not
    // add a second one.
    if (isPlayer && !collectorShape) {
        collectorShape = &body->addCircle(
            COLLECTER_R, {Materials::WIEGHTLESS, Filters::SENSOR, true, CbTypes::BODY_COLLECTOR});
    }
    setxy(position);
    buildMass(params);
    // Must come before the skin and the wheels: the dangling parts and the suspension joints go
    // into the compound stored here.
    addToCompound(carCompound);
    // The same skin keeps its outline and parts, while the mass boxes are rebuilt at each setup
    // because the parameters may differ.
    if (params.skinId != skinId) buildSkin(params.skinId);
    restart();
}

void CarBody::setxy(Vec2 position) {
    start = position;
    body->setPosition(position);
}

void CarBody::addToCompound(Compound& carCompound) {
    compound = &carCompound;
    compound->add(body);
}

// Either model has its centre of mass on the chassis origin.
void CarBody::buildMass(const CarParams& params) {
    ShapeDef def{MASS, Filters::NOTHING};
    def.material.density = params.bodyDensity;
    removeShapes(massShapes);
    // One central box, or two of half the width over the wheels. The total area, and so the mass,
    // is equal, but the further apart the two boxes stand, the harder the chassis is to turn.
    if (params.bodyMassType != 0) {
        massShapes.push_back(&body->addBox(params.bodyW, params.bodyH, def));
        return;
    }
    for (double x : {-params.wheelDx, params.wheelDx}) {
        massShapes.push_back(&body->addBox(params.bodyW / 2, params.bodyH, def, {x, 0}));
    }
}

void CarBody::buildSkin(int id) {
    const CarGeometry& geometry = CarsData::geometry(id);
    skinId = id;
    removeShapes(colliderShapes);
    colliderShapes = body->addPolygon(
        geometry.points, {.material = Materials::WIEGHTLESS,
                          .filter = isPlayer ? Filters::BODY_COLLIDER : Filters::BODY_COLLIDER_BOT,
                          .tags = isPlayer ? CbTypes::BODY_COLLIDER : Tags{}});
    parts.build(geometry, body, *compound);
}

void CarBody::removeShapes(std::vector<Shape*>& shapes) {
    for (Shape* shape : shapes) body->removeShape(*shape);
    // The removed shapes must not stay listed, or the next rebuild would remove them again.
    shapes.clear();
}

void CarBody::attachWheel(CarWheel& wheel, const CarParams& params, bool isBack) {
    const auto own = WheelParams::of(params, isBack);
    // Uses `start`, so the chassis must have its position first. The wheel keeps this spot as its
    // own start, which makes both restart in matching places.
    wheel.setPosition(start + Vec2{own.damperAnchor.x, own.damperLength});

    Suspension& side = isBack ? back : front;
    // Attaching again, for a new race, would otherwise leave the old joints in the compound beside
    // the new ones.
    detach(side);
    side.wheel = &wheel;
    // The line joint keeps the wheel on the chassis's own vertical axis, from 0 to `axisLength`
    // along it. The distance joint carries the spring; with a `damperLength` of 20 its bounds are
    // 20 and 40.
    side.lineJoint = std::make_shared<LineJoint>(body, wheel.body, own.axisAnchor, Vec2{}, DOWN, 0,
                                                 own.axisLength);
    side.distJoint = std::make_shared<DistanceJoint>(body, wheel.body, own.damperAnchor, Vec2{},
                                                     own.damperLength, 2 * own.damperLength);
    side.distJoint->setSpring(own.damper);
    side.distJoint->setIgnoreCollisions(true);
    compound->add(side.lineJoint);
    compound->add(side.distJoint);
}

void CarBody::detach(Suspension& side) {
    // A null wheel marks a side without joints, as before the first attachment or after a release.
    if (!side.wheel) return;
    compound->remove(side.lineJoint);
    compound->remove(side.distJoint);
    side = {};
}

void CarBody::setGraphic(std::shared_ptr<CarBodyView> view) {
    graphic = std::move(view);
    if (!graphic) return;
    const auto show = [](Body& on, DisplayObjectPtr picture) {
        userData(on).graphic = picture;
        RacePhysics::syncGraphic(on);
    };
    show(*body, graphic);
    // Pairs bodies and pictures by index; a surplus on either side is left alone.
    for (std::size_t i = 0; i < std::min(parts.all().size(), graphic->parts.size()); ++i) {
        show(*parts.all()[i].body, graphic->parts[i]);
    }
    graphic->setBoost(false);
    graphic->setShield(false);
    graphic->update();
}

void CarBody::setCollectorRadius(double radius) {
    if (!collectorShape || radius <= 0) return;
    Material material = Materials::WIEGHTLESS;
    // Mass grows with the square of the radius, so the density shrinks by the same factor: at
    // radius 64 it is multiplied by 32 * 32 / (64 * 64) = 0.25, against four times the area.
    material.density *= COLLECTER_R * COLLECTER_R / (radius * radius);
    collectorShape->setRadius(radius);
    collectorShape->setMaterial(material);
}

void CarBody::update(double time) {
    // `reset` takes no time of its own and needs the step to limit its turning speed.
    lastStep = time;
    parts.update(time);

    ground.update(*body, time);
    // Any frame without ground under the chassis starts the count afresh. With both wheels down
    // the count runs on, so a car that tips over later while still touching may start righting at
    // once.
    startResetTimer = hasGround() ? startResetTimer + time : 0;
    if (startResetTimer >= START_RESET_TIME &&
        !(back.wheel->hasGround() && front.wheel->hasGround())) {
        ground.clear();
        startResetTimer = 0;
        reseting = true;
    }
    if (graphic) graphic->update();
}

void CarBody::reset() {
    body->setTorque(0);
    // The player's car is turned to the slope found from its wheel positions, a bot's to level.
    // Without a slope nothing turns in this call and `reseting` stays set, so a later call tries
    // again.
    const std::optional<double> target =
        isPlayer ? groundSlope(back.wheel->body->position(), front.wheel->body->position(), DOWN)
                 : 0;
    if (!target) return;

    const double turn = turnTowards(*target, body->rotation());
    if (std::abs(turn) <= UPRIGHT_TOLERANCE) {
        stopTurning();
        reseting = false;
        return;
    }
    // At full speed one step is wider than the tolerance, and would swing past it time and again.
    const double speed = std::min(2 * maxFlipVel, std::abs(turn) / lastStep);
    body->setAngularVelocity(std::copysign(speed, turn));
}

// The wheels swing round with the chassis, and would drag it on to its nose or its tail.
void CarBody::stopTurning() {
    const std::array heavy{body.get(), back.wheel->body.get(), front.wheel->body.get()};
    Vec2 momentum;
    double mass = 0;
    for (const Body* part : heavy) {
        momentum += part->velocity() * part->mass();
        mass += part->mass();
    }
    if (mass > 0) {
        // Gives all three the velocity of their common centre of mass, which keeps the momentum
        // and ends the motion between them. A chassis of mass 2 at 30 and wheels of mass 1 at 0
        // and 10 all go on at 70 / 4 = 17.5.
        for (Body* part : heavy) part->setVelocity(momentum / mass);
    }
    body->setAngularVelocity(0);
}

void CarBody::restart() {
    ground.clear();
    reseting = false;
    startResetTimer = 0;
    swingImpTime = SWING_IMP_DELTA;
    setCollectorRadius(COLLECTER_R);
    body->setPose(start, 0);
    RacePhysics::stopBody(*body);
    parts.reset(start);

    // The skin id and the picture links are written back after the clearing; passing the current
    // view to `setGraphic` also puts out the boost fire and the shield.
    clearUserData(*body);
    userData(*body).skinId = skinId;
    setGraphic(graphic);
}

void CarBody::stop() {
    clearUserData(*body);
    for (const auto& part : parts.all()) clearUserData(*part.body);
    discard(graphic);
}

void CarBody::stopMove() {
    RacePhysics::stopBody(*body);
    for (const auto& part : parts.all()) RacePhysics::stopBody(*part.body);
}

void CarBody::release() {
    stop();
    // Without a compound there is nothing to take apart, so a second release only repeats `stop`.
    if (!compound) return;
    parts.remove(*compound);
    detach(back);
    detach(front);
    compound->remove(body);
    compound = nullptr;
    // The parts have left the compound, so the next setup must build the skin again even for the
    // same id.
    skinId = -1;
}

void CarBody::applySwing(double swingPhase) {
    // Hops at most once a call and then moves the threshold on: a phase that leaps from 0 to 0.9
    // passes 0.25, 0.5 and 0.75 in three calls. Negative y is up, and the horizontal speed is
    // kept.
    if (swingPhase <= swingImpTime) return;
    swingImpTime += SWING_IMP_DELTA;
    body->setVelocity({body->velocity().x, SWING_IMP_SPEED});
}
