/*
 * Copies numbers from an XML tree over the game's built-in values. load() parses the file and
 * apply() hands each section to its own function. Missing elements and attributes pass through as
 * empty ones, so no section has to be present. Values are written as they are read, so an error
 * leaves the earlier ones already replaced.
 */
#include "game/TuningFile.h"

#include "engine/app/AppFolder.h"
#include "engine/formats/ContentError.h"
#include "engine/formats/Xml.h"
#include "game/data/Boosters.h"
#include "game/data/ObjectsData.h"
#include "game/data/car/CarsData.h"
#include "game/race/item/ItemsData.h"

namespace {

/// An absent element reads as an empty one.
const XmlElement& childOf(const XmlElement& parent, const char* name) {
    // Static, so the reference returned for a missing element stays valid.
    static const XmlElement absent;
    const XmlElement* child = parent.child(name);
    return child ? *child : absent;
}

/// Whether the element has the attribute.
bool hasNumber(const XmlElement& element, const std::string& attribute) {
    // There are three outcomes: a missing attribute is false, a number is true, and other text
    // throws with the names of the attribute and element.
    if (!element.attribute(attribute)) return false;
    if (element.number(attribute)) return true;
    throw ContentError(TuningFile::FILE_NAME,
                       '"' + attribute + "\" of <" + element.name + "> is not a number");
}

void read(const XmlElement& element, const char* attribute, double& receiver) {
    if (hasNumber(element, attribute)) receiver = *element.number(attribute);
}

void applyItems(const XmlElement& items) {
    // The minimum must be read before the maximum, which is stored as a distance from it: 2 and 5
    // give a delta of 3.
    read(items, "bot_min_delay", ItemsData::MIN_BOT_DELAY);
    if (hasNumber(items, "bot_max_delay")) {
        ItemsData::DELTA_BOT_DELAY = *items.number("bot_max_delay") - ItemsData::MIN_BOT_DELAY;
    }
    read(childOf(items, "bolt"), "radius", ItemsData::BOLT_R);
    read(childOf(items, "bolt"), "time", ItemsData::BOLT_TIME);
    read(childOf(items, "bolt"), "display_time", ItemsData::BOLT_DISPLAY);
    read(childOf(items, "trap"), "time", ItemsData::TRAP_TIME);
    read(childOf(items, "trap"), "display_time", ItemsData::TRAP_DISPLAY);
    read(childOf(items, "bomb"), "speed", ItemsData::BOMB_SPEED);
}

void applyBoosters(const XmlElement& boosters) {
    read(childOf(boosters, "boost"), "time", Boosters::VALUES[Boosters::BOOST_ID]);
    read(childOf(boosters, "multiplier"), "value", Boosters::VALUES[Boosters::COIN_X2_ID]);
    read(childOf(boosters, "magnet"), "radius", Boosters::VALUES[Boosters::MAGNET_ID]);
}

void applyCoins(const XmlElement& coins) {
    const auto items = coins.childrenNamed("item");
    auto& values = ObjectsData::COIN_VALUES;
    // Coins are matched by their position in the file, not by a name. Surplus items are ignored,
    // and kinds without an item keep their value.
    for (std::size_t kind = 0; kind < items.size() && kind < values.size(); ++kind) {
        if (hasNumber(*items[kind], "value")) values[kind] = *items[kind]->integer("value");
    }
}

}  // namespace

void TuningFile::apply(const XmlElement& root) {
    read(childOf(root, "stunts"), "front_flip", CarsData::F_FLIP_REWARD);
    read(childOf(root, "stunts"), "back_flip", CarsData::B_FLIP_REWARD);
    applyItems(childOf(root, "items"));
    applyBoosters(childOf(root, "boosters"));
    applyCoins(childOf(root, "coins"));
}

void TuningFile::load() {
    apply(Xml::parse(AppFolder::readText(FILE_NAME), FILE_NAME));
}
