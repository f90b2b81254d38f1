#pragma once

#include <vector>

#include "engine/physics/Compound.h"
#include "game/race/car/CarBody.h"
#include "game/race/car/CarWheel.h"
#include "interfaces/IReleased.h"
#include "signals/Signal.h"

class CarStats;

/// A chassis on two sprung wheels. Once a frame it asks its decision methods what the driver wants,
/// and turns that into impulses and torques. It holds one item at most and reacts to item hits.
class Car : public IReleased {
public:
    static constexpr int NO_ITEM = -1;
    static constexpr double LONG_FLY_TIME = 1;  ///< Only a longer flight ends in a landing.

    /// Prepares for a newly built race, once the chassis and the wheels are set up.
    virtual void setup(const CarParams& params);
    virtual void restart();
    virtual void update(double step);

    /// Only the first call of a race counts.
    virtual void processFinish();

    /// Lets go of the race when it is closed.
    virtual void stop();
    void release() override;

    bool drive() const { return _drive; }
    void setDrive(bool value);

    /// Offers an item; tells whether the car took it.
    virtual bool addItem(int id);

    /// Whether the held item is to be used now; `control` is the item button.
    virtual bool getUseItem(double step, bool control = false);
    void useItem(int id);

    /// An item hit the car. A bomb needs `item`, and a trap holds `part` fast.
    virtual void applyItem(int id, const physics::Body* item = nullptr,
                           physics::Body* part = nullptr);

    virtual void addBoost(double /*seconds*/) {}

    /// The handle by which to follow the car.
    const physics::BodyPtr& chassis() const { return body.body; }

    physics::Compound compound;
    CarBody body;
    CarWheel backWheel;
    CarWheel frontWheel;

    // The chassis as of the last update. The rotation keeps counting over full turns.
    double x = 0;
    double y = 0;
    double rotation = 0;
    double speed = 0;

    double flyTime = 0;  ///< Seconds since any part had ground.
    bool isBot = false;
    bool finished = false;
    int position = 1;  ///< The place in the race.
    int itemId = NO_ITEM;
    int shield = 0;             ///< The hits that will be absorbed.
    int gear = -1;              ///< -1 until a gearbox has run.
    CarStats* stats = nullptr;  ///< The player's only.
    Signal<> finishSignal;

protected:
    // The driver's decisions; a plain car wants nothing.
    virtual void getDrive() { accel = brake = false; }
    virtual void getTilt() { tilt = 0; }
    virtual bool getJump() { return false; }
    virtual bool getBoost() { return false; }
    virtual void processLand() {}

    virtual void setParams(const CarParams& params);
    virtual void applyJump();
    virtual void boost(double step);
    virtual void stopBoost();

    /// Refills `targets` with the cars that the held missile or bolt can reach.
    bool findTargets();

    bool accel = false;
    bool brake = false;  ///< Also reverses.
    int tilt = 0;        ///< -1 lifts the nose, 1 drops it.
    int levelling = 0;   ///< Like `tilt`, but the spin stays damped.
    double startFlyAngle = 0;
    double boostForce = 0;

    // Boost seconds that a flip pays; the player's car sets its own.
    double FRONT_FLIP_BOOST = 0.3;
    double BACK_FLIP_BOOST = 0.2;

    bool transmission = false;
    bool transmissionAuto = true;
    int gearHand = 0;
    int gearMax = 0;  ///< As a gear, the range above the last listed one.

    Callback<int, int> stuntCallback;

private:
    /// What the engine gives: a torque up to an angular velocity of the driven wheels.
    struct Pull {
        double torque;
        double maxAngularVel;
    };

    static constexpr double JUMP_DELAY = 1;
    static constexpr double JUMP_SPEED = 400;
    static constexpr double BODY_ANGULAR_DRAG = 2;  // a second, while no tilt is held
    static constexpr double dampingDelta = 0.99;    // of a coasting wheel's spin, each frame

    void resetState();
    void readPose();
    bool hasGround() const;
    Vec2 up() const { return Vec2::polar(1, rotation - PI / 2); }
    void updateFlight(double step);
    void recordFlight();
    void control(double step);
    void standStill(double step);

    int calcGear() const;
    Pull shiftGears(double step);
    Pull torqueCurve() const;
    void applyDrive(double step, bool boosting);
    void applyTilt(double step);

    bool layItem();
    void stopDead();
    void holdFor(double seconds);
    void freeParts();

    bool _drive = true;
    double _driveDelay = 0;  ///< Seconds until a trap lets go.
    double jumpDelay = 0;
    double tiltTorque = 0;
    double maxTiltSpeed = 0;

    std::vector<physics::Body*> wdWheels;
    double wheelRadius = 0;
    Pull basePull{};
    double deltaTorque = 0;  ///< The extra torque at a standstill.
    std::vector<Pull> gears;
    double GEAR_DELAY = 0.5;  ///< Seconds without drive after an upshift; the car file says.
    double gearDelay = 0;     ///< What is left of the pause.

    std::vector<Car*> targets;
};
