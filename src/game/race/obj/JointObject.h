#pragma once

#include "engine/physics/Joint.h"
#include "interfaces/IActivatable.h"
#include "interfaces/IReseted.h"

struct JointRecord;

/// A pivot, a rope, a weld or a motor between two bodies. A toggle breaks the first three and
/// starts the motor.
class JointObject : public IActivatable,
                    public IReseted,
                    public std::enable_shared_from_this<JointObject> {
public:
    /// `pos1` and `pos2` are the world points at which the joint holds each body.
    void create(const physics::BodyPtr& body1, const physics::BodyPtr& body2, Vec2 pos1, Vec2 pos2,
                const JointRecord& record);

    void activate() override;
    void deactivate() override {}
    void reset() override;

    /// The joints go when the race world is cleared.
    void dispose() override {}

    int id = -1;

private:
    bool isMotor = false;
    physics::JointPtr switched;  ///< The joint that a toggle acts on.
};
