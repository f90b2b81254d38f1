/*
 * Fills the shared tables of skins and pivots and looks entries up in them. Each read method must
 * run before its lookup, which throws for a name or id that the table lacks. A record of the wrong
 * kind is refused before the old table is cleared, but a bad entry further on leaves the new table
 * partly filled.
 */
#include "game/data/car/CarsData.h"

#include "engine/formats/ContentError.h"
#include "engine/formats/Value.h"
#include "engine/formats/Xml.h"

std::optional<int> CarsData::carId(const Value& id) {
    const auto number = id.isString() ? Xml::toNumber(*id.string()) : id.number();
    // The range is tested before the fraction is cut, so 2.7 gives 2 while 15.5 and 0.5 give
    // nothing.
    if (!number || *number < 1 || *number > CARS_COUNT) return std::nullopt;
    return static_cast<int>(*number);
}

void CarsData::readGeometry(const Value& record, const std::string& fileName) {
    if (!record.isObject()) throw ContentError(fileName, "holds no object");
    geom.clear();
    for (const auto& [key, entry] : record.members()) {
        const auto skinId = carId(key);
        if (!skinId) throw ContentError(fileName, '"' + key + "\" is no skin id");
        geom[*skinId] = CarGeometry::fromRecord(entry, fileName);
    }
}

void CarsData::readPivots(const Value& record, const std::string& fileName) {
    if (!record["pivots"].isObject()) throw ContentError(fileName, "holds no pivots");
    pivots.clear();
    for (const auto& [name, point] : record["pivots"].members()) {
        pivots[name] = pointFromRecord(point, fileName);
    }
}

const CarGeometry& CarsData::geometry(int skinId) {
    const auto found = geom.find(skinId);
    if (found == geom.end()) {
        throw ContentError("cars/all_cars.data", "has no skin " + std::to_string(skinId));
    }
    // The reference leads into `geom` and lasts until readGeometry clears the map again.
    return found->second;
}

Vec2 CarsData::pivot(std::string_view name) {
    // The map compares with std::less<>, so the view is looked up directly and a string is built
    // only for the error.
    const auto found = pivots.find(name);
    if (found == pivots.end()) {
        throw ContentError("cars/cars.data", "has no pivot for " + std::string(name));
    }
    return found->second;
}
