#pragma once

/// The upgrade levels of one car.
struct CarUpgrades {
    // The upgrade ids.
    static constexpr int ENGINE = 0;
    static constexpr int WHEEL = 1;
    static constexpr int BOOST = 2;
    static constexpr int HANDLING = 3;
    static constexpr int COUNT = 4;

    /// No car can be upgraded further.
    static constexpr int HIGHEST_LEVEL = 10;

    int engine = 0;
    int wheel = 0;
    int handling = 0;
    int boost = 0;

    int& level(int upgId) { return this->*LEVELS[upgId]; }
    int level(int upgId) const { return this->*LEVELS[upgId]; }
    bool isZero() const { return *this == CarUpgrades{}; }

    bool operator==(const CarUpgrades&) const = default;

private:
    static constexpr int CarUpgrades::*LEVELS[COUNT] = {
        &CarUpgrades::engine, &CarUpgrades::wheel, &CarUpgrades::boost, &CarUpgrades::handling};
};
