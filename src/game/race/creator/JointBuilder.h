#pragma once

#include <map>

#include "engine/physics/Body.h"

struct JointRecord;

/// Finds the bodies under a level's joint records and joins them.
class JointBuilder {
public:
    explicit JointBuilder(physics::Space& space) : space(space) {}

    void createJoint(const JointRecord& record);

private:
    /// The end of a rope that waits for its other end.
    struct Half {
        Vec2 pos;
        physics::BodyPtr body;
    };

    void createRopeEnd(const JointRecord& record);

    /// The first dynamic body of `bodyList`, else its first body, else the world's.
    physics::BodyPtr bestBody() const;

    physics::Space& space;
    std::map<int, Half> distancePairs;
    std::vector<physics::BodyPtr> bodyList;  // those under the record's point
};
