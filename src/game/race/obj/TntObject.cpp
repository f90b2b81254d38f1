/*
 * Runs explosive crates and barrels that set one another off in chains. Creation gives each a
 * sensor body, links it both ways with the explosives it overlaps and settles its group; a touch
 * by anything else explodes it at once. An explosion only starts the neighbours' countdowns, which
 * update() runs down, so a chain spreads over steps and not by recursion. The links survive a
 * reset.
 */
#include "game/race/obj/TntObject.h"

#include <algorithm>

#include "engine/display/MovieClip.h"
#include "game/gfx/data/GFXStorage.h"
#include "game/race/particles/Blast.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/RacePhysics.h"

namespace {

constexpr double REACH = 10;  // added to the size, so that crates side by side overlap
constexpr double FIRE_FPS = 30;

}  // namespace

void TntObject::create(const TntRecord& obj, physics::Space& space) {
    body = physics::Body::create(physics::BodyType::Dynamic, obj.position());
    // Two crates 40 wide with their centres 40 apart get boxes 50 wide, which overlap by 10 and so
    // make them neighbours.
    body->addBox(obj.width + REACH, obj.height + REACH, {{}, Filters::SENSOR, true, {}});
    body->setFrozen(true);
    body->addTag(CbTypes::TNT);
    userData(*body).react = {this, &TntObject::react};
    userData(*body).collideCallback = {this, [this](const Hit& hit) {
                                           if (hit.subject.hasTag(CbTypes::TNT)) {
                                               links.push_back(hit.subject.shared_from_this());
                                           } else {
                                               react(false);
                                           }
                                       }};
    // The body must be in the space before joinGroup(), which asks that space for the overlaps.
    body->setSpace(&space);
    delay = delayBase = obj.delay.value_or(0);
    joinGroup();
    createPicture(obj);
    setPosition(obj.position());
}

void TntObject::createPicture(const TntRecord& obj) {
    if (obj.kind == TntRecord::Kind::Crate) {
        addChild(GFXStorage::makeImage(obj.type == 1 ? "tnt1" : "tnt0"));
        return;
    }
    addChild(GFXStorage::makeImage(obj.type == 1 ? "barrel1" : "barrel_g_0"));
    fire = GFXStorage::makeClip("barrel_" + std::to_string(obj.type) + "_anim", FIRE_FPS);
    addChild(fire);
}

void TntObject::joinGroup() {
    body->space()->bodiesOverlapping(*body, links);
    std::erase_if(links, [](const auto& other) { return !other->hasTag(CbTypes::TNT); });

    auto& groupId = userData(*body).groupId;
    for (const auto& other : links) {
        groupId = userData(*other).groupId;
        ++groupsLength[*groupId];
        // A crate that is touched by another links it, instead of going off.
        userData(*other).collideCallback(Hit{*body, *other});
    }
    if (!groupId) {
        groupId = currentGroupId++;
        // Assigned, not incremented: dispose() restarts the ids at 0 but leaves the old lengths in
        // the map.
        groupsLength[*groupId] = 1;
    }
    maxGroupLen = std::max(maxGroupLen, groupsLength[*groupId]);
}

void TntObject::react(bool delayed) {
    // A crate that is counting down ignores a direct touch too, so its delay cannot be cut short.
    if (exploded || active) return;
    if (delayed) {
        active = true;
    } else {
        explode();
    }
}

void TntObject::update(double time) {
    if (active) {
        delay -= time;
        if (delay <= 0) explode();
    }
    if (fire && !exploded) fire->advanceTime(time);
}

void TntObject::explode() {
    active = false;
    // The links are mutual, so a neighbour that goes off later calls back here; this flag makes
    // react() ignore it.
    exploded = true;
    body->setSpace(nullptr);
    setVisible(false);
    spawnBlast(position());
    for (const auto& other : links) userData(*other).react(true);
}

void TntObject::reset() {
    delay = delayBase;
    active = false;
    exploded = false;
    body->setSpace(&RacePhysics::currentSpace());
    setVisible(true);
}

void TntObject::dispose() {
    body->setSpace(nullptr);
    links.clear();
    currentGroupId = 0;
    maxGroupLen = 0;
    Sprite::dispose();
}
