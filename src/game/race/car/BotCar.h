#pragma once

#include "game/race/car/Car.h"

/// A rival: it always accelerates, obeys the flags that the level's zones set on its chassis,
/// levels itself for a landing, and uses an item after a while if that can bother the player.
class BotCar : public Car {
public:
    BotCar() { isBot = true; }

    bool addItem(int id) override;
    bool getUseItem(double step, bool control = false) override;

protected:
    void getDrive() override;
    void getTilt() override;
    bool getJump() override;
    bool getBoost() override;
    void applyJump() override;

private:
    static constexpr double AUTO_TILT_FALL_TIME = 0.1;

    void levelOut();

    double useItemDelay = 0;
    bool turnedOver = false;  ///< More than half a turn in this flight, which ends its tilting.
};
