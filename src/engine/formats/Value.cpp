/*
 * Holds one JSON-like value and shares its arrays and objects between copies. Copying a value
 * copies a pointer; the changing methods go through unshared, which first makes a private copy if
 * anyone else holds the container. Reading is lenient: a wrong kind, a missing key or an index out
 * of range gives an empty result, so lookups can be chained without checks.
 */
#include "engine/formats/Value.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

const Value& nullValue() {
    static const Value value;
    return value;
}

}  // namespace

Value::Value(Array items) : data(std::make_shared<Array>(std::move(items))) {}

Value::Value(Object members) : data(std::make_shared<Object>(std::move(members))) {}

Value::Value(const Value&) = default;

Value::Value(Value&&) noexcept = default;

// Taken by value, so a value may be replaced by a part of itself: the part is held before the old
// data is let go.
Value& Value::operator=(Value other) noexcept {
    data = std::move(other.data);
    return *this;
}

Value::~Value() = default;

Value Value::array(Array items) {
    return Value(std::move(items));
}

Value Value::object(Object members) {
    return Value(std::move(members));
}

std::optional<bool> Value::boolean() const {
    if (const auto* flag = std::get_if<bool>(&data)) return *flag;
    return std::nullopt;
}

std::optional<double> Value::number() const {
    const auto* held = std::get_if<double>(&data);
    if (held && std::isfinite(*held)) return *held;
    return std::nullopt;
}

std::optional<int> Value::integer() const {
    const auto held = number();
    if (!held) return std::nullopt;
    // Drops the fraction and stops at the limits: 2.9 gives 2, and 3e9 gives 2147483647.
    return static_cast<int>(std::clamp<double>(*held, INT_MIN, INT_MAX));
}

std::optional<std::string> Value::string() const {
    if (const auto* text = std::get_if<std::string>(&data)) return *text;
    return std::nullopt;
}

const Value::Array& Value::items() const {
    static const Array none;
    const auto* held = std::get_if<std::shared_ptr<Array>>(&data);
    // The pointer is null in a value that was moved from; it reads as empty.
    return held && *held ? **held : none;
}

const Value::Object& Value::members() const {
    static const Object none;
    const auto* held = std::get_if<std::shared_ptr<Object>>(&data);
    return held && *held ? **held : none;
}

std::size_t Value::size() const {
    // At most one of the two is not empty, and a plain value has size 0.
    return items().size() + members().size();
}

const Value* Value::find(std::string_view key) const {
    const Object& all = members();
    // Searched from the end, so the last of several equal keys wins.
    for (auto member = all.rbegin(); member != all.rend(); ++member) {
        if (member->first == key) return &member->second;
    }
    return nullptr;
}

const Value& Value::operator[](std::string_view key) const {
    const Value* found = find(key);
    return found ? *found : nullValue();
}

const Value& Value::item(std::size_t index) const {
    return index < items().size() ? items()[index] : nullValue();
}

// Makes the container this value's own before a change. A value of another kind is replaced by an
// empty container, losing what it held. The copy is shallow: inner containers stay shared until
// they are changed themselves.
template <class Container>
Container& Value::unshared() {
    const auto* held = std::get_if<std::shared_ptr<Container>>(&data);
    if (!held || !*held) {
        data = std::make_shared<Container>();
    } else if (held->use_count() > 1) {
        data = std::make_shared<Container>(**held);
    }
    return *std::get<std::shared_ptr<Container>>(data);
}

Value& Value::set(std::string_view key, Value value) {
    Object& all = unshared<Object>();
    // Must follow unshared, or the member found could belong to a container that other values
    // share.
    if (const Value* found = find(key)) {
        *const_cast<Value*>(found) = std::move(value);
    } else {
        all.emplace_back(key, std::move(value));
    }
    return *this;
}

void Value::remove(std::string_view key) {
    // Without this, removing a missing key would copy a shared object, or turn another kind of
    // value into an empty one.
    if (!find(key)) return;
    std::erase_if(unshared<Object>(), [key](const auto& member) { return member.first == key; });
}

Value& Value::push(Value value) {
    unshared<Array>().push_back(std::move(value));
    return *this;
}

bool Value::operator==(const Value& other) const {
    // Containers are compared by content, not by pointer. Members count in order, so the same
    // pairs in another order are not equal.
    if (isArray() && other.isArray()) return items() == other.items();
    if (isObject() && other.isObject()) return members() == other.members();
    return data == other.data;
}
