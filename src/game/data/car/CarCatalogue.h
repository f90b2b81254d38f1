#pragma once

#include <vector>

#include "game/data/car/CarData.h"

struct XmlElement;

/// The cars that the garage sells.
namespace CarCatalogue {

inline constexpr const char* FILE_NAME = "data/cars.xml";

/// The cars by id, with an empty record at 0. Also fills `CarsData::UPGRADE_PRICES`. Throws a
/// ContentError unless every car is there with its prices.
std::vector<CarData> parse(const XmlElement& root);

/// The car to name as the one that must be unlocked before car `id`; null for the first three.
const CarData* carBefore(const std::vector<CarData>& cars, int id);

}  // namespace CarCatalogue
