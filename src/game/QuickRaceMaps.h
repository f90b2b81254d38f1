#pragma once

#include <string>

/// Picks the maps of quick races.
namespace QuickRaceMaps {

/// The group of maps that a car races on: 1, 2 or 3.
constexpr int groupOf(int carId) {
    return carId < 6 ? 1 : carId < 11 ? 2 : 3;
}

/// The name of a map of the car's group, such as "smart2/5".
std::string name(int carId, int number);

/// Draws a map of the car's group, never the number drawn last, and gives its file's path.
std::string drawPath(int carId);

}  // namespace QuickRaceMaps
