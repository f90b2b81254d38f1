#pragma once

#include "game/gui/garage/CarLockerRendo.h"

class Armature;
class CarStatsBlock;

/// One car's card in the shop, centred on its origin, with its stats below it while it is selected.
class ShopItemGUIRendo : public Sprite {
public:
    static constexpr double WIDTH = 246;
    static constexpr double HEIGHT = 320;

    /// Both records must outlast the card. `requireCar`, if any, is named as the one to unlock
    /// first.
    ShopItemGUIRendo(const AssetManager& assets, const CarData& car, const CarData* requireCar);

    /// Only the selected card is in colour, moves, takes touches, and marks `compareCar`'s stats.
    void select(bool selected, const CarData& compareCar);

    /// Builds the car's animation once its files are in the cache.
    void showAnim(const AssetManager& cache);

    /// Carries the car's id, its state, and whether the social panel was the one touched.
    Signal<int, CarLockerRendo::State, bool> unlockSignal;

private:
    void onFrame(double seconds);

    const CarData& car;
    const CarData* requireCar;
    std::shared_ptr<Sprite> stand;
    std::shared_ptr<Armature> armature;
    std::shared_ptr<CarStatsBlock> stats;
    std::shared_ptr<CarLockerRendo> locker;
    bool isSelected = false;
};
