#pragma once

#include <array>

#include "engine/display/Sprite.h"
#include "game/data/car/CarUpgrades.h"

class AssetManager;
class UpgradeItemGUIRendo;
struct CarData;
struct CarInventory;

/// The panel of the viewed car's four upgrades, centred on its origin.
class UpgradesGUIRendo : public Sprite {
public:
    explicit UpgradesGUIRendo(const AssetManager& assets);

    /// `inventory` is null for a car that the player does not own; the panel then takes no touches.
    void update(const CarInventory* inventory, const CarData& data);

    /// Asks for the next grade of the upgrade with this id.
    Signal<int> upgradeTouchSignal;

private:
    std::array<std::shared_ptr<UpgradeItemGUIRendo>, CarUpgrades::COUNT> items;
};
