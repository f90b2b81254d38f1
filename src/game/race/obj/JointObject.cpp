/*
 * Builds the joint that a level record asks for and leaves in `switched` the one that a toggle
 * acts on. `create` picks the joint, sets its starting state through `reset` and registers the
 * object. Later `activate` sets the toggled state, and `reset` restores the first one.
 */
#include "game/race/obj/JointObject.h"

#include "engine/physics/Joints.h"
#include "game/race/RaceValues.h"
#include "game/race/creator/LevelRecords.h"
#include "game/race/physics/RacePhysics.h"

void JointObject::create(const physics::BodyPtr& body1, const physics::BodyPtr& body2, Vec2 pos1,
                         Vec2 pos2, const JointRecord& record) {
    using namespace physics;
    Space& space = RacePhysics::currentSpace();
    const Vec2 anchor1 = body1->worldToLocal(pos1);
    const Vec2 anchor2 = body2->worldToLocal(pos2);
    isMotor = record.type == JointRecord::MOTOR;

    if (record.type == JointRecord::DISTANCE) {
        const double length = (pos1 - pos2).length();
        // With limits from 0 to the starting distance, the bodies may come closer but not move
        // further apart.
        switched = std::make_shared<DistanceJoint>(body1, body2, anchor1, anchor2, 0, length);
    } else if (record.type == JointRecord::WELD) {
        const double phase = body2->rotation() - body1->rotation();
        switched = std::make_shared<WeldJoint>(body1, body2, anchor1, anchor2, phase);
        switched->setIgnoreCollisions(true);
    } else {
        switched = std::make_shared<PivotJoint>(body1, body2, anchor1, anchor2);
    }
    if (isMotor) {
        // The pivot goes into the space here and `switched` moves on to the motor, so a toggle
        // leaves the pivot alone.
        switched->setSpace(&space);
        switched = std::make_shared<MotorJoint>(body1, body2, record.speed);
    }

    id = record.toggleId;
    // Needs `id` set: a motor with an id below 0 runs from the start, any other waits for its
    // toggle.
    reset();
    switched->setSpace(&space);
    RaceValues::addSwitchable(shared_from_this());
}

void JointObject::activate() {
    switched->setActive(isMotor);
}

void JointObject::reset() {
    switched->setActive(!isMotor || id < 0);
}
