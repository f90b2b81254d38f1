/*
 * Moves car parameters between a JSON object and the fields of CarParams through one table of
 * names and member pointers, then works out what the upgrades and gears make of them. setData
 * overwrites just the fields that the file names, so the others keep their values. applyUpgrades
 * changes the fields in place and must follow setData, once for each loaded set: a second call
 * would apply the levels again.
 */
#include "game/data/car/CarParams.h"

#include <cmath>
#include <variant>

#include "engine/app/Log.h"
#include "engine/formats/ContentError.h"
#include "engine/formats/Value.h"
#include "engine/formats/Xml.h"
#include "game/data/NumberList.h"
#include "game/data/car/CarUpgrades.h"

namespace {

// The kind of member pointer held in the variant decides, through std::visit, which overload of
// assign checks and stores the value.
struct Field {
    std::string_view key;
    std::variant<double CarParams::*, int CarParams::*, std::string CarParams::*> member;
};

// setData and getData both walk this table, so a field that is not listed can be neither loaded
// nor written. boostRewardDelta stays out because applyUpgrades computes it.
constexpr Field FIELDS[] = {
    {"bodyW", &CarParams::bodyW},
    {"bodyH", &CarParams::bodyH},
    {"bodyDensity", &CarParams::bodyDensity},
    {"bodyMassType", &CarParams::bodyMassType},
    {"wheelDx", &CarParams::wheelDx},
    {"wheelBackR", &CarParams::wheelBackR},
    {"wheelBackDensity", &CarParams::wheelBackDensity},
    {"axisBackY", &CarParams::axisBackY},
    {"axisBackLen", &CarParams::axisBackLen},
    {"damperBackY", &CarParams::damperBackY},
    {"damperBackLen", &CarParams::damperBackLen},
    {"damperBackFreq", &CarParams::damperBackFreq},
    {"damperBackDamp", &CarParams::damperBackDamp},
    {"wheelFrontR", &CarParams::wheelFrontR},
    {"wheelFrontDensity", &CarParams::wheelFrontDensity},
    {"axisFrontY", &CarParams::axisFrontY},
    {"axisFrontLen", &CarParams::axisFrontLen},
    {"damperFrontY", &CarParams::damperFrontY},
    {"damperFrontLen", &CarParams::damperFrontLen},
    {"damperFrontFreq", &CarParams::damperFrontFreq},
    {"damperFrontDamp", &CarParams::damperFrontDamp},
    {"wd", &CarParams::wd},
    {"maxSpeed", &CarParams::maxSpeed},
    {"torque", &CarParams::torque},
    {"flipTorque", &CarParams::flipTorque},
    {"maxFlipSpeed", &CarParams::maxFlipSpeed},
    {"jumpForce", &CarParams::jumpForce},
    {"boostForce", &CarParams::boostForce},
    {"boostMaxTime", &CarParams::boostMaxTime},
    {"transSpeeds", &CarParams::transSpeeds},
    {"transTorques", &CarParams::transTorques},
    {"transDelay", &CarParams::transDelay},
    {"transAuto", &CarParams::transAuto},
    {"maxTorque", &CarParams::maxTorque},
    {"skinId", &CarParams::skinId},
    {"wheelBackFriction", &CarParams::wheelBackFriction},
    {"wheelFrontFriction", &CarParams::wheelFrontFriction},
    {"colorId", &CarParams::colorId},
    {"printId", &CarParams::printId},
    {"modeId", &CarParams::modeId},
    {"maxSpeedPct", &CarParams::maxSpeedPct},
    {"torquePct", &CarParams::torquePct},
    {"wheelFrictionPct", &CarParams::wheelFrictionPct},
    {"wheelRadiusValue", &CarParams::wheelRadiusValue},
    {"boostValue", &CarParams::boostValue},
    {"handlingPct", &CarParams::handlingPct},
    {"engineCount", &CarParams::engineCount},
    {"handlingCount", &CarParams::handlingCount},
    {"boostCount", &CarParams::boostCount},
    {"wheelsCount", &CarParams::wheelsCount},
};

/// Beyond this a number means nothing in a car, and would overflow the physics engine's floats.
constexpr double LARGEST_NUMBER = 1e8;

// Each of these returns whether the value is of a kind and a size that the field takes.

bool assign(double& field, const Value& value) {
    // A number may also be given as text.
    const auto number = value.isString() ? Xml::toNumber(*value.string()) : value.number();
    // The limit itself is still accepted. A refused value leaves the field as it was.
    if (!number || std::abs(*number) > LARGEST_NUMBER) return false;
    field = *number;
    return true;
}

bool assign(int& field, const Value& value) {
    double number = 0;
    // The double overload does the checks. Its limit of 1e8 is below the largest int, about 2.1e9,
    // so the size fits the field.
    if (!assign(number, value)) return false;
    field = *Value(number).integer();
    return true;
}

bool assign(std::string& field, const Value& value) {
    // The text is built aside, so that a bad item in the middle of a list leaves the field
    // untouched.
    std::string text;
    const char* separator = "";
    // A single value is treated as a list of one, so 300 and [300] give the same text.
    for (const Value& item : value.isArray() ? value.items() : Value::Array{value}) {
        if (!item.isString() && !item.number()) return false;
        // The exchange yields an empty text the first time and a comma from then on, so ["100",
        // "200"] becomes "100,200".
        text += std::exchange(separator, ",");
        text += item.isString() ? *item.string() : Log::numberText(*item.number());
    }
    field = text;
    return true;
}

void setField(CarParams& params, const std::string& key, const Value& value,
              const std::string& fileName) {
    for (const Field& field : FIELDS) {
        if (field.key != key) continue;
        if (!std::visit([&](auto member) { return assign(params.*member, value); }, field.member)) {
            Log::warn("CarParams::setData>>", fileName, "has a value of the wrong kind or size for",
                      key);
        }
        // A known key ends the search even if its value was refused; otherwise it would also be
        // reported as unknown.
        return;
    }
    Log::warn("CarParams::setData>>", fileName, "has the unknown key", key);
}

// The factor grows evenly and does not compound: 5 percent at level 3 gives 1.15, and level 0
// gives 1.
double raisedBy(double percent, int level) {
    return 1 + 0.01 * percent * level;
}

/// The wheel keeps its mass.
void growWheel(double& radius, double& density, double by) {
    // Besides saving work, this keeps a wheel of radius 0 from dividing 0 by 0 below.
    if (by == 0) return;
    // Mass goes with density times the radius squared, so a radius of 16 grown by 4 scales the
    // density by 256 / 400, or 0.64. This needs the old radius and must come before the radius
    // changes.
    density *= radius * radius / ((radius + by) * (radius + by));
    radius += by;
}

}  // namespace

void CarParams::setData(const Value& obj, const std::string& fileName) {
    if (!obj.isObject()) throw ContentError(fileName, "holds no object");
    for (const auto& [key, value] : obj.members()) setField(*this, key, value, fileName);
    // The lists are separate members that may come in either order, so they are compared after the
    // loop. The check applies only when both are given.
    if (!transSpeeds.empty() && !transTorques.empty() && gears().empty()) {
        throw ContentError(fileName, "transSpeeds and transTorques need one number for each gear");
    }
}

Value CarParams::getData() const {
    Value obj;
    // Walks the whole table, so fields still at their defaults are written as well.
    for (const Field& field : FIELDS) {
        std::visit([&](auto member) { obj.set(field.key, this->*member); }, field.member);
    }
    return obj;
}

void CarParams::applyUpgrades(const CarUpgrades& upgrades) {
    maxSpeed *= raisedBy(maxSpeedPct, upgrades.engine);
    torque *= raisedBy(torquePct, upgrades.engine);
    // Takes the same factor as `torque`, so an upgrade does not change which of the two is larger.
    maxTorque *= raisedBy(torquePct, upgrades.engine);

    flipTorque *= raisedBy(handlingPct, upgrades.handling);
    maxFlipSpeed *= raisedBy(handlingPct, upgrades.handling);

    // With a boostValue of 0.5, level 3 gives 1.5 seconds, which lengthen the full boost time here
    // and are kept apart for the flip rewards.
    boostRewardDelta = boostValue * upgrades.boost;
    boostMaxTime += boostRewardDelta;

    // Both wheels gain the same number of pixels: 2 levels at 1.5 add 3 to each radius, whatever
    // it was before.
    growWheel(wheelBackR, wheelBackDensity, wheelRadiusValue * upgrades.wheel);
    growWheel(wheelFrontR, wheelFrontDensity, wheelRadiusValue * upgrades.wheel);
    wheelBackFriction *= raisedBy(wheelFrictionPct, upgrades.wheel);
    wheelFrontFriction *= raisedBy(wheelFrictionPct, upgrades.wheel);
}

std::vector<CarParams::Gear> CarParams::gears() const {
    const auto speeds = parseNumberList(transSpeeds);
    const auto torques = parseNumberList(transTorques);
    // Gear i pairs speed i with torque i, so lists of unequal length have no meaning as gears.
    if (speeds.size() != torques.size()) return {};
    std::vector<Gear> all;
    for (std::size_t i = 0; i < speeds.size(); ++i) {
        // One unreadable number discards all the gears, because skipping it would shift the later
        // ones. setData recognises the failure by the empty result.
        if (!speeds[i] || !torques[i]) return {};
        all.push_back({*speeds[i], *torques[i]});
    }
    return all;
}
