#pragma once

#include <memory>

#include "engine/physics/Body.h"
#include "game/race/car/GroundContact.h"
#include "game/race/car/ICarPart.h"

class CarWheelView;
class Snd;
struct CarParams;

/// One wheel of a car: its body, its grip, and on the player's car its dust and its screech.
class CarWheel : public ICarPart {
public:
    void setup(const CarParams& params, bool isPlayer, bool isBack);

    /// Also makes this the position to which a restart returns.
    void setPosition(Vec2 position);
    void setGraphic(std::shared_ptr<CarWheelView> view);

    /// Takes the grip away and gives it back over a second, so that the wheel spins up.
    void startSpin();
    void brake(bool value);

    void update(double time) override;
    void restart();
    void stop();
    void release() override;

    bool hasGround() const { return ground.held(); }
    double radius() const { return circle->radius(); }

    const physics::BodyPtr body = physics::Body::create(physics::BodyType::Dynamic);
    physics::Material material;
    const physics::Material* brakeMaterial = nullptr;  ///< The other wheel's `material`.
    std::shared_ptr<CarWheelView> graphic;             ///< Null for a skin without wheel art.
    double flyTime = 0;                                ///< Seconds without `hasGround`.

private:
    static constexpr double SMOKE_INIT_DELTA = 250;  // px/s of wheelspin that raise dust
    static constexpr double START_SPIN_FRICTION = 0.01;
    static constexpr double START_SPIN_DELAY = 1;
    static constexpr double DISABLECCD_OFF_TIME = 0.25;
    static constexpr double DISABLECCD_ON_TIME = 0.05;
    static constexpr double DRIFT_SFX_MIN_TIME = 0.2;

    void resetState();
    void applyMaterial();
    void showWheelspin(const physics::Contact& contact);
    void updateDriftSound(double time);
    void stopDriftSound();
    void updateFlight(double time);

    physics::Shape* circle = nullptr;
    GroundContact ground;
    Vec2 start;
    bool isPlayer = false;
    bool braked = false;
    double friction = 0;
    double startSpinDelay = 0;
    double disableOnDelay = 0;
    double driftSfxTime = 0;
    std::weak_ptr<Snd> driftSnd;
    double driftSndVolume = 0;
};
