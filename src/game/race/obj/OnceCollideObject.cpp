/*
 * Runs props with a dynamic body that react to their first hit alone. `create` sets up the body,
 * its start pose and its callback, then builds either a plain circle or a box with a lid and
 * hidden garbage. A hit goes to `processCollide`, which narrows the collision filter and, for a
 * barrel, has `spillGarbage` throw the pieces. `reset` widens the filter again and so arms the
 * prop for the next race.
 */
#include "game/race/obj/OnceCollideObject.h"

#include <array>

#include "engine/display/Image.h"
#include "game/data/Quests.h"
#include "game/gfx/data/GFXStorage.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/Materials.h"
#include "game/race/physics/RacePhysics.h"
#include "game/race/view/RaceViewCurrent.h"
#include "game/sounds/RaceSounds.h"

namespace {

// The types of barrel.
constexpr int LOOSE_LID = 0, HINGED_LID = 1;

constexpr double HINGE_Y = -16;
constexpr double OPEN_ANGLE = PI / 3;
constexpr std::array<Vec2, 4> GARBAGE_OFFSETS{{{-18, -32}, {-6, -32}, {6, -32}, {18, -32}}};

}  // namespace

void OnceCollideObject::create(const OnceCollideRecord& obj) {
    type = obj.type;
    isGarbage = obj.kind == OnceCollideRecord::Kind::GarbageBarrel;
    body =
        physics::Body::create(physics::BodyType::Dynamic, obj.position(), toRadians(obj.rotation));
    body->addTag(CbTypes::ONCE_COLLIDE);
    BodyData& data = userData(*body);
    data.sx = obj.x;
    data.sy = obj.y;
    data.sr = body->rotation();
    data.graphic = sharedFrom(this);
    data.collideCallback = {this, &OnceCollideObject::processCollide};

    // Must come before `createBarrel`, which puts the garbage pictures in this prop's parent.
    RaceViewCurrent::layer(RaceViewCurrent::OBJECTS_LAYER).addChild(sharedFrom(this));
    if (isGarbage) {
        createBarrel(obj);
    } else {
        createTumbleweed(obj);
    }
    body->setSpace(&RacePhysics::currentSpace());
    RacePhysics::syncGraphic(*body);
}

void OnceCollideObject::createTumbleweed(const OnceCollideRecord& obj) {
    // The body's only shape, as is the box of a barrel; the hit and the reset therefore deal with
    // `shape(0)` alone.
    body->addCircle(obj.width / 2, {Materials::TUMBEWEED, Filters::DEFAULT, false, {}});
    if (type == 0) addChild(GFXStorage::makeImage("tumbleweed"));
}

void OnceCollideObject::createBarrel(const OnceCollideRecord& obj) {
    body->addBox(obj.width, obj.height, {Materials::GBARREL, Filters::DEFAULT, false, {}});
    const std::string name = "barrel_g_" + std::to_string(type);
    addChild(GFXStorage::makeImage(name));
    topImage = GFXStorage::makeImage(name + "_top");
    if (type == HINGED_LID) topImage->setY(HINGE_Y);
    addChild(topImage);

    for (const Vec2 offset : GARBAGE_OFFSETS) {
        // The offsets are in the barrel's own frame: for a barrel at (100, 200) without rotation,
        // the first piece starts at (82, 168).
        auto& part = parts.emplace_back(*parent(), "garbage" + std::to_string(parts.size()),
                                        body->localToWorld(offset), body->rotation());
        part.addFragmentBox();
        part.putBack(false);
        userData(*part.body).sr = 0;  // a restart puts the garbage back upright
    }
}

void OnceCollideObject::processCollide(const Hit& hit) {
    // Several pieces of the chassis may arrive in the same step.
    physics::Shape& shape = body->shape(0);
    // The filter doubles as the mark of a prop already hit, so there is no separate flag to keep
    // in step with it.
    if (shape.filter() == Filters::WITH_EARTH_ONLY) return;
    shape.setFilter(Filters::WITH_EARTH_ONLY);
    if (isGarbage) spillGarbage(hit.subject.velocity());
}

void OnceCollideObject::spillGarbage(Vec2 carVelocity) {
    // A barrel of any other type keeps its lid as it is.
    if (type == LOOSE_LID) topImage->setVisible(false);
    if (type == HINGED_LID) topImage->setRotation(OPEN_ANGLE);
    for (auto& part : parts) part.knockOff(carVelocity);
    RaceSounds::instance().playSnd("hit");

    if (!Quests::current) return;
    const auto task = Quests::current->tasks.find(Quests::GARBAGE);
    // A barrel adds 1 however many pieces it spills, and only while the task is active.
    if (task != Quests::current->tasks.end() && task->second->active) task->second->addValue(1);
}

void OnceCollideObject::reset() {
    const BodyData& data = userData(*body);
    RacePhysics::stopBody(*body);
    body->setPose({data.sx, data.sy}, data.sr);
    body->shape(0).setFilter(Filters::DEFAULT);
    RacePhysics::syncGraphic(*body);
    // Null for a tumbleweed, which has no lid.
    if (topImage) {
        topImage->setRotation(0);
        topImage->setVisible(true);
    }
    for (auto& part : parts) part.putBack(false);
}

void OnceCollideObject::dispose() {
    body->setSpace(nullptr);
    for (auto& part : parts) part.remove();
    parts.clear();
    Sprite::dispose();
}
