#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Body.h"
#include "game/race/car/DanglingParts.h"
#include "game/race/car/GroundContact.h"
#include "game/race/car/ICarPart.h"

class CarBodyView;
class CarWheel;
struct CarParams;

namespace physics {
class DistanceJoint;
class LineJoint;
}  // namespace physics

/// The chassis of a car. Its mass comes from boxes that touch nothing, its collisions from the
/// skin's weightless outline. It carries the suspension and rights itself when it lies stuck.
class CarBody : public ICarPart {
public:
    static constexpr double COLLECTER_R = 32;

    /// Builds the chassis for a new race, inside `compound`. The wheels are attached afterwards.
    void setup(const CarParams& params, bool isPlayer, Vec2 position, physics::Compound& compound);

    /// Also makes this the position to which a restart returns.
    void setxy(Vec2 position);
    void addToCompound(physics::Compound& compound);
    void attachWheel(CarWheel& wheel, const CarParams& params, bool isBack);
    void setGraphic(std::shared_ptr<CarBodyView> view);

    /// Resizes the player's coin collector without changing its mass.
    void setCollectorRadius(double radius);

    void update(double time) override;

    /// One frame of self-righting.
    void reset();

    void restart();
    void stop();
    void stopMove();
    void release() override;

    /// Makes a standing car hop each quarter of a second of `swingPhase`. No race asks for it.
    void applySwing(double swingPhase);

    bool hasGround() const { return ground.held(); }

    const physics::BodyPtr body = physics::Body::create(physics::BodyType::Dynamic);
    physics::Shape* collectorShape = nullptr;  ///< The player's only.
    std::shared_ptr<CarBodyView> graphic;
    DanglingParts parts;
    bool reseting = false;  ///< Self-righting is under way.
    double maxFlipVel = 0;

private:
    struct Suspension {
        const CarWheel* wheel = nullptr;
        std::shared_ptr<physics::LineJoint> lineJoint;
        std::shared_ptr<physics::DistanceJoint> distJoint;
    };

    static constexpr double START_RESET_TIME = 1;
    static constexpr double SWING_IMP_DELTA = 0.25;
    static constexpr double SWING_IMP_SPEED = -25;

    void buildMass(const CarParams& params);
    void buildSkin(int id);
    void detach(Suspension& side);
    void stopTurning();
    void removeShapes(std::vector<physics::Shape*>& shapes);

    bool isPlayer = false;
    int skinId = -1;
    physics::Compound* compound = nullptr;
    std::vector<physics::Shape*> massShapes, colliderShapes;
    Suspension back, front;
    GroundContact ground;
    Vec2 start;
    double lastStep = 0;
    double startResetTimer = 0;  ///< Seconds on the ground without a break.
    double swingImpTime = SWING_IMP_DELTA;
};
