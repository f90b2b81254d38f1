/*
 * Keeps all keys inside one object under a single member of the store. The constructor makes sure
 * that this object exists, and the getters and saveValue rely on it. The typed getters go through
 * getValue, whose null result leads to their fallback.
 */
#include "utils/save/SaveLocalUtil.h"

#include <algorithm>

namespace {

/// The member of the store that holds all keys.
constexpr std::string_view DATA = "data";

}  // namespace

SaveLocalUtil::SaveLocalUtil(const std::string& name) : saveId(name), so(name) {
    // A new store, or one whose member is of another kind, starts out empty and is written at
    // once.
    if (!so.get(DATA).isObject()) reset();
}

Value SaveLocalUtil::getValue(std::string_view key, const Value& fallback) const {
    const Value stored = so.get(DATA)[key];
    return stored.isNull() ? fallback : stored;
}

bool SaveLocalUtil::getBool(std::string_view key, bool fallback) const {
    return getValue(key).boolean().value_or(fallback);
}

double SaveLocalUtil::getNumber(std::string_view key, double fallback) const {
    return getValue(key).number().value_or(fallback);
}

int SaveLocalUtil::getInt(std::string_view key, int fallback, int least, int most) const {
    const auto stored = getValue(key).integer();
    // The fallback is returned as it is, even outside the range; with a range of 0 to 5, a stored
    // 9 reads as 5.
    return stored ? std::clamp(*stored, least, most) : fallback;
}

void SaveLocalUtil::saveValue(std::string_view key, Value value, bool flush) {
    // The object is read, changed and put back whole, so the other keys survive.
    so.set(DATA, so.get(DATA).set(key, std::move(value)));
    if (flush) so.flush();
}

void SaveLocalUtil::flush() {
    so.flush();
}

void SaveLocalUtil::reset() {
    so.set(DATA, Value::object());
    so.flush();
}
