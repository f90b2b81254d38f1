#pragma once

#include "engine/display/Sprite.h"
#include "game/gui/garage/IGarage.h"

class AssetManager;
class Button;
class CarLockerRendo;
class HintGUI;
class MovieClip;
class UpgradesGUIRendo;

/// The garage's layer between the room and the top bar: the arrows, the shop button, the upgrades
/// and the lock panel. It reports the player's choices and decides nothing.
class GarageGUIRendo : public Sprite, public IGarage {
public:
    /// `onSelect` is called with the id of the car that the player wants to see.
    GarageGUIRendo(const AssetManager& assets, Callback<int> onSelect);

    void setParent(Sprite& parent) override { parent.addChild(sharedFrom(this)); }
    void setUnlockCarCallback(Callback<int, bool> callback) override { unlockCar = callback; }
    void setUnlockUpgCallback(Callback<int> callback) override { unlockUpgrade = callback; }
    void showCar(int id, const CarInventory* inventory, const CarData& data, bool leftCanBuy,
                 bool rightCanBuy, const CarData* requireCar) override;
    void dispose() override { Sprite::dispose(); }

    void showShopButton(bool show);

    /// The upgrades are there only while the layer is active.
    void setActive(bool active);

    /// While set, the player cannot step to another car.
    bool wait = false;

    Signal<> shopSignal;

private:
    std::shared_ptr<Button> addArrow(const AssetManager& assets, int step);
    void navigate(int step);
    void onLockTap();
    void onUpgradeTouch(int id);

    Callback<int> select;
    Callback<int, bool> unlockCar;
    Callback<int> unlockUpgrade;
    int carId = -1;
    std::shared_ptr<Button> leftArrow;
    std::shared_ptr<Button> rightArrow;
    std::shared_ptr<Button> shopButton;
    std::shared_ptr<MovieClip> attention;
    std::shared_ptr<HintGUI> hintGUI;
    std::shared_ptr<UpgradesGUIRendo> upgrades;
    std::shared_ptr<CarLockerRendo> carLocker;
};
