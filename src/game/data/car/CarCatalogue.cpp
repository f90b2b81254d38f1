/*
 * Turns the car XML into a vector indexed by car id and stops with a ContentError at the first bad
 * value. Upgrades are read in the order of CarsData::UPGRADES_KEYS, so their positions are the
 * upgrade ids. Once all the elements are stored, a second pass looks for gaps and fills the shared
 * CarsData::UPGRADE_PRICES.
 */
#include "game/data/car/CarCatalogue.h"

#include "engine/formats/ContentError.h"
#include "engine/formats/Xml.h"
#include "game/data/car/CarsData.h"

namespace {

[[noreturn]] void fail(const std::string& reason) {
    throw ContentError(CarCatalogue::FILE_NAME, reason);
}

int amount(const XmlElement& element, const std::string& attribute) {
    // An attribute without an integer becomes -1 and fails the same test as a negative one, while
    // 0 passes.
    const int value = element.integer(attribute).value_or(-1);
    if (value < 0) fail('<' + element.name + "> has no valid \"" + attribute + '"');
    return value;
}

/// A car without a price in diamonds is bought with bucks alone.
int optionalAmount(const XmlElement& element, const std::string& attribute) {
    return element.attribute(attribute) ? amount(element, attribute) : 0;
}

CarData::Upgrade parseUpgrade(const XmlElement& car, const std::string& key) {
    const XmlElement* element = car.child(key);
    if (!element) fail("a car has no <" + key + '>');
    const XmlElement* parrot = car.child("parrot");
    const CarData::Upgrade upgrade{amount(*element, "price"), amount(*element, "count"),
                                   parrot ? parrot->number(key).value_or(0) : 0};
    // CarInventory clamps saved levels to the same limit, so levels above it would be lost on
    // loading.
    if (upgrade.count > CarUpgrades::HIGHEST_LEVEL) fail('<' + key + "> has too many levels");
    return upgrade;
}

CarData parseCar(const XmlElement& element) {
    CarData car{.id = amount(element, "id"),
                .name = element.attribute("name").value_or(""),
                .price = amount(element, "price"),
                .diamonds = optionalAmount(element, "diamonds"),
                .special = element.integer("special").value_or(0),
                .info = element.attribute("info").value_or("")};
    // The id becomes an index into a vector of 16 records, so 0 and 16 must be refused before
    // parse stores the car.
    if (car.id < 1 || car.id > CarsData::CARS_COUNT) fail("a car's id is out of range");
    for (int upgId = 0; upgId < CarUpgrades::COUNT; ++upgId) {
        car.upgrades[upgId] = parseUpgrade(element, CarsData::UPGRADES_KEYS[upgId]);
    }
    return car;
}

}  // namespace

std::vector<CarData> CarCatalogue::parse(const XmlElement& root) {
    std::vector<CarData> cars(CarsData::CARS_COUNT + 1);
    for (const XmlElement* element : root.childrenNamed("car")) {
        const CarData car = parseCar(*element);
        // If an id appears twice, the later element replaces the earlier one.
        cars[car.id] = car;
    }
    for (int id = 1; id <= CarsData::CARS_COUNT; ++id) {
        // A record that no element filled still has id 0, which matches no id from 1 up.
        if (cars[id].id != id) fail("car " + std::to_string(id) + " is missing");
        // The last upgrade id is handling, so its price is the one kept for the car.
        CarsData::UPGRADE_PRICES[id] = cars[id].upgrades.back().price;
    }
    return cars;
}

const CarData* CarCatalogue::carBefore(const std::vector<CarData>& cars, int id) {
    // Car 4 gives car 3. The pointer leads into `cars`, so it must not outlive that vector or a
    // change of its size.
    return id > 3 ? &cars.at(id - 1) : nullptr;
}
