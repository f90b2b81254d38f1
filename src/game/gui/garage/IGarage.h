#pragma once

#include "signals/Callback.h"

class Sprite;
struct CarData;
struct CarInventory;

/// The garage's own layer, as its controller sees it.
class IGarage {
public:
    /// In an unlock request, stands for the car that is being viewed.
    static constexpr int VIEWED_CAR = -1;

    virtual ~IGarage() = default;

    virtual void setParent(Sprite& parent) = 0;
    /// Called with a car id, and whether the car is to be unlocked by a post.
    virtual void setUnlockCarCallback(Callback<int, bool> callback) = 0;
    /// Called with an upgrade id.
    virtual void setUnlockUpgCallback(Callback<int> callback) = 0;

    /// `inventory` is null unless the car is owned. The flags tell of an affordable car on either
    /// side, and `requireCar`, if any, is named as the one to unlock first.
    virtual void showCar(int carId, const CarInventory* inventory, const CarData& data,
                         bool leftCanBuy, bool rightCanBuy, const CarData* requireCar) = 0;
    virtual void dispose() = 0;
};
