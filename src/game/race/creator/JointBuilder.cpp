/*
 * Turns joint records into joints between the bodies found under their points, with the world
 * standing in where there is none. Pivots and motors are joined at once, while a rope takes two
 * records with the same id, the first of which is stored until the second arrives.
 */
#include "game/race/creator/JointBuilder.h"

#include <algorithm>

#include "engine/physics/Space.h"
#include "game/race/creator/LevelRecords.h"
#include "game/race/obj/JointObject.h"

void JointBuilder::createJoint(const JointRecord& record) {
    if (record.type < JointRecord::PIVOT || record.type > JointRecord::MOTOR) return;
    const Vec2 point = record.position();
    space.bodiesUnderPoint(point, bodyList);
    if (record.type == JointRecord::DISTANCE) {
        createRopeEnd(record);
        return;
    }
    const physics::BodyPtr first = bestBody();
    if (!first->isDynamic()) return;
    // Taken off the list so that the second body is a different one.
    std::erase(bodyList, first);
    // A motor is fixed to the world even when another body lies beneath it.
    const bool toWorld = record.type == JointRecord::MOTOR || bodyList.empty();
    const physics::BodyPtr second = toWorld ? space.world() : bodyList.front();
    std::make_shared<JointObject>()->create(first, second, point, point, record);
}

void JointBuilder::createRopeEnd(const JointRecord& record) {
    const auto pending = distancePairs.find(record.id);
    if (pending == distancePairs.end()) {
        distancePairs[record.id] = {record.position(), bestBody()};
        return;
    }
    // A copy, because the map entry is erased before the rope is made.
    const Half other = pending->second;
    // Keeps the rope from tying a body to itself when both ends lie on it.
    std::erase(bodyList, other.body);
    const physics::BodyPtr body = bestBody();
    if (!body->isDynamic() && !other.body->isDynamic()) return;
    distancePairs.erase(pending);
    std::make_shared<JointObject>()->create(body, other.body, record.position(), other.pos, record);
}

physics::BodyPtr JointBuilder::bestBody() const {
    const auto dynamic = std::ranges::find_if(bodyList, &physics::Body::isDynamic);
    if (dynamic != bodyList.end()) return *dynamic;
    return bodyList.empty() ? space.world() : bodyList.front();
}
