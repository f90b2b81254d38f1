/*
 * Reads one car skin from a parsed record into a CarGeometry. Coordinates and sizes are required
 * and go through numberOf, which throws with the file's name, while a missing angle counts as 0.
 * The lists keep the order of the file, because a part and its joint are matched by position.
 */
#include "game/data/car/CarGeometry.h"

#include "engine/formats/ContentError.h"
#include "engine/formats/Value.h"

namespace {

double numberOf(const Value& record, const std::string& key, const std::string& fileName) {
    const auto number = record[key].number();
    if (!number) throw ContentError(fileName, "a record lacks the number \"" + key + '"');
    return *number;
}

}  // namespace

Vec2 pointFromRecord(const Value& record, const std::string& fileName) {
    return {numberOf(record, "x", fileName), numberOf(record, "y", fileName)};
}

CarGeometry CarGeometry::fromRecord(const Value& entry, const std::string& fileName) {
    CarGeometry geometry;
    for (const Value& point : entry["points"].items()) {
        geometry.points.push_back(pointFromRecord(point, fileName));
    }
    for (const Value& part : entry["parts"].items()) {
        const auto [x, y] = pointFromRecord(part, fileName);
        geometry.parts.push_back({x, y, numberOf(part, "w", fileName),
                                  numberOf(part, "h", fileName), part["r"].number().value_or(0)});
    }
    for (const Value& joint : entry["joints"].items()) {
        geometry.joints.push_back(pointFromRecord(joint, fileName));
    }
    // Joint i is the hinge of part i, so three parts with two joints would leave the last part
    // without one.
    if (geometry.joints.size() != geometry.parts.size()) {
        throw ContentError(fileName, "a car needs one joint for each part");
    }
    for (const Value& art : entry["art"].items()) {
        const auto [x, y] = pointFromRecord(art, fileName);
        const auto name = art["id"].string();
        const auto number = art["id"].integer();
        // An id may be text or an integer: 3 and "3" both end up as the text "3", which goes into
        // the image name.
        if (!name && !number) throw ContentError(fileName, "a car's decoration has no id");
        geometry.art.push_back(
            {name ? *name : std::to_string(*number), x, y, art["r"].number().value_or(0)});
    }
    // An empty list above adds nothing, but the firepoint must have both its numbers or the whole
    // skin is refused.
    geometry.firepoint = pointFromRecord(entry["firepoint"], fileName);
    return geometry;
}
