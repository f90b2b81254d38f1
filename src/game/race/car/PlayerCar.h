#pragma once

#include <memory>

#include "game/race/car/Car.h"
#include "game/race/car/CarStats.h"

class Snd;

/// The car that obeys the buttons and keys. It earns boost by flips, which in auto mode fires on
/// landing and in manual mode fills a tank, and it is protected for a while after a hit.
class PlayerCar : public Car {
public:
    static constexpr double HIT_DELAY = 3;
    static constexpr double boostTimeMax = 2;

    // The kinds of stunt that the stunt callback is told of.
    static constexpr int BACK_FLIP = 0;
    static constexpr int FRONT_FLIP = 1;

    PlayerCar() { stats = &ownStats; }

    void setup(const CarParams& params) override;
    void restart() override;
    void update(double step) override;
    void stop() override;

    bool addItem(int id) override;
    bool getUseItem(double step, bool control = false) override;
    void applyItem(int id, const physics::Body* item = nullptr,
                   physics::Body* part = nullptr) override;
    void addBoost(double seconds) override;

    /// Shifts a manual gearbox up (1) or down (-1).
    void gearChange(int value);

    /// The car entered or left a zone in which it must stay for `delay` seconds to finish.
    void processFinishDelayed(bool begin, double delay);

    void addBoostBooster(double seconds);
    void addMagnetBooster(double radius);

    /// Called at a flip landing with the kind of stunt and the number of flips.
    void setStuntCallback(Callback<int, int> callback) { stuntCallback = std::move(callback); }

    int skinId = 0;
    double boostTime = 0;  ///< Seconds of boost at hand.
    double hitDelay = 0;   ///< Seconds of protection left.
    Signal<int> itemAddSignal;

protected:
    void getDrive() override;
    void getTilt() override;
    bool getJump() override;
    bool getBoost() override;
    void processLand() override;
    void setParams(const CarParams& params) override;
    void boost(double step) override;
    void stopBoost() override;

private:
    void resetRace();
    void releaseCharge();
    void startFlame(double seconds);
    void shoutForJoy();
    void blink(double step);
    void applyAlpha(double alpha);
    void stopBoostSound();

    CarStats ownStats;
    bool unlimBoost = false;
    bool autoBoost = true;
    bool disableAccel = false;
    double boostCharge = 0;              ///< Earned in auto mode, waiting for both wheels to land.
    double continuousBoostTimeLeft = 0;  ///< Of the nitro booster.
    double finishDelay = 0;
    double maxSpeed = 0;
    bool canEmoPlay = true;
    std::shared_ptr<Snd> boostSnd;
};
