#pragma once

#include <vector>

#include "game/gui/SwipeCarousel.h"
#include "game/gui/garage/CarLockerRendo.h"

class ShopItemGUIRendo;

/// The car shop: a carousel of one card for each car, over the darkened garage. A card's index is
/// its car's id less one.
class ShopGUIRendo : public SwipeCarousel {
public:
    /// `carsData` is the catalogue by car id, and must outlast the shop. The cars' animations go
    /// into the room's cache.
    ShopGUIRendo(const AssetManager& assets, const std::vector<CarData>& carsData);

    /// Selects the nearest card that there is. The first call must give the car to compare with.
    void showItem(int index, const CarData* currentCar = nullptr);
    int currentId() const { return selected; }

    /// Cars have to be loaded, and have been.
    Signal<> waitSignal;
    Signal<> readySignal;
    /// Asks for a car by its id; true when by a post instead of for its price.
    Signal<int, bool> unlockSignal;

private:
    void onStep(int step) override { showItem(selected + step); }
    void onCardTouch(int carId, CarLockerRendo::State state, bool special);
    void showAnims();

    AssetManager& cache;
    std::vector<std::shared_ptr<ShopItemGUIRendo>> shopItems;
    const CarData* compareCar = nullptr;
    int selected = 0;
};
