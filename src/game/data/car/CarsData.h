#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/car/CarGeometry.h"
#include "game/data/car/CarUpgrades.h"

/// The car tables of the run.
class CarsData {
public:
    /// Car ids run from 1 to this.
    static constexpr int CARS_COUNT = 15;
    /// By upgrade id.
    static constexpr std::array<const char*, CarUpgrades::COUNT> UPGRADES_KEYS{"engine", "wheel",
                                                                               "boost", "handling"};

    /// The id of a car that is given as a number or as its text.
    static std::optional<int> carId(const Value& id);

    /// Fills `geom` from the record "all_cars". Throws a ContentError if it is malformed.
    static void readGeometry(const Value& record, const std::string& fileName);
    /// Fills `pivots` from the record "cars". Throws a ContentError if it is malformed.
    static void readPivots(const Value& record, const std::string& fileName);

    /// Both throw a ContentError when the art has no such entry.
    static const CarGeometry& geometry(int skinId);
    static Vec2 pivot(std::string_view name);

    /// Seconds of boost for a front and a back flip; tuned at start.
    static inline double F_FLIP_REWARD = 0.4;
    static inline double B_FLIP_REWARD = 0.3;
    /// By car id; 0 until the catalogue has been read.
    static inline std::array<int, CARS_COUNT + 1> UPGRADE_PRICES{};
    /// By skin id; empty until read.
    static inline std::map<int, CarGeometry> geom;
    /// By the name of a car's or an item's picture; empty until read.
    static inline std::map<std::string, Vec2, std::less<>> pivots;
};
