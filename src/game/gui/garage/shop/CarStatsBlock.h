#pragma once

#include <array>

#include "engine/display/Sprite.h"
#include "game/data/car/CarUpgrades.h"

class AssetManager;
struct CarData;

/// The four stat bars under a shop card, from the block's top left corner.
class CarStatsBlock : public Sprite {
public:
    static constexpr double WIDTH = 222;
    /// A bar's length for a stat of 100.
    static constexpr double LINE_W = 165;

    CarStatsBlock(const AssetManager& assets, const CarData& car);

    /// Marks another car's stats on the bars; null takes the marks away.
    void compareWith(const CarData* other);

private:
    std::array<std::shared_ptr<Sprite>, CarUpgrades::COUNT> markers;
};
