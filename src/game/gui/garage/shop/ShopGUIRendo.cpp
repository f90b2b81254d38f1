/*
 * Runs the shop's row of car cards. `showItem` places them around the selected one, queues the
 * files missing for the cards in view and starts one load for them all. Files go into the garage
 * room's cache, so a car loaded here is ready there too. Purchases are only passed on through
 * `unlockSignal`.
 */
#include "game/gui/garage/shop/ShopGUIRendo.h"

#include "engine/assets/AssetManager.h"
#include "game/GameConfig.h"
#include "game/data/car/CarCatalogue.h"
#include "game/data/car/CarsData.h"
#include "game/gui/Armatures.h"
#include "game/gui/Widgets.h"
#include "game/gui/garage/GarageLayout.h"
#include "game/gui/garage/GarageRoom.h"
#include "game/gui/garage/shop/ShopItemGUIRendo.h"

namespace {
constexpr double CARDS_Y = -35;
constexpr int LAST_CARD = CarsData::CARS_COUNT - 1;
}  // namespace

// The garage room must already exist, since no assets are passed here with which to make it.
ShopGUIRendo::ShopGUIRendo(const AssetManager& assets, const std::vector<CarData>& carsData)
    : SwipeCarousel(assets), cache(*GarageRoom::getInstance()->dbAssets) {
    Widgets::centreOnStage(*this);
    // The dimming stops at the top of the bottom band, leaving the band at full brightness.
    Widgets::dimmer(*this)->setClipRect(
        Rect{0, 0, GameConfig::GAME_W, GameConfig::GAME_H / 2 + GarageLayout::BAND_TOP});
    // Car ids start at 1 and card indexes at 0, so card 0 shows car 1. `carsData` must reach index
    // `CARS_COUNT`.
    for (int id = 1; id <= CarsData::CARS_COUNT; ++id) {
        const auto card =
            add<ShopItemGUIRendo>(assets, carsData[id], CarCatalogue::carBefore(carsData, id));
        card->setY(CARDS_Y);
        card->unlockSignal.add({this, &ShopGUIRendo::onCardTouch});
        shopItems.push_back(card);
    }
}

void ShopGUIRendo::showItem(int index, const CarData* currentCar) {
    // Null keeps the earlier car. Only the pointer is stored, so the car's data must stay alive
    // while the shop uses it.
    if (currentCar) compareCar = currentCar;
    selected = std::clamp(index, 0, LAST_CARD);
    bool queued = false;
    for (int i = 0; i <= LAST_CARD; ++i) {
        const bool shown = placeCard(*shopItems[i], i - selected);
        shopItems[i]->select(i == selected, *compareCar);
        // Cards out of view load nothing until they are brought in.
        if (!shown || Armatures::hasCar(cache, i + 1)) continue;
        waitSignal.notify();
        Armatures::enqueueCar(cache, i + 1);
        queued = true;
    }
    // Called before the load for cars already cached, and again when it ends for the rest.
    showAnims();
    showArrows(selected > 0, selected < LAST_CARD);
    if (!queued) return;
    cache.load({this, [this] {
                    showAnims();
                    readySignal.notify();
                }});
}

void ShopGUIRendo::showAnims() {
    for (const auto& card : shopItems) {
        // Checked afresh on each call, since the player may have moved on during a load.
        if (card->visible()) card->showAnim(cache);
    }
}

void ShopGUIRendo::onCardTouch(int carId, CarLockerRendo::State state, bool special) {
    if (special || state == CarLockerRendo::State::Buyable) {
        unlockSignal.dispatch(carId, special);
    } else if (state == CarLockerRendo::State::NeedsPrevious) {
        // Steps back towards the car that must be unlocked first instead of requesting a purchase.
        onStep(-1);
    }
}
