#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

/// What a JSON or AMF 3 file holds: null, a bool, a number, a string, an array, or an object with
/// ordered keys. Reading never fails: what is absent or of another kind reads as empty.
///
///     Value car = Value::object({{"id", 3}, {"gears", Value::array({1.5, 2})}});
///     double first = car["gears"][0].number().value_or(1);
///
/// Copies are cheap: they share their items until one of them changes.
class Value {
public:
    using Array = std::vector<Value>;
    using Object = std::vector<std::pair<std::string, Value>>;

    /// The deepest nesting that a file may have.
    static constexpr int MAX_DEPTH = 64;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool flag) : data(flag) {}
    template <class T>
    requires std::is_arithmetic_v<T> Value(T number) : data(static_cast<double>(number)) {}
    Value(const char* text) : data(std::string(text)) {}
    Value(std::string_view text) : data(std::string(text)) {}
    Value(std::string text) : data(std::move(text)) {}
    Value(Array items);
    Value(Object members);

    // Out of line: inlined, GCC 12 sees uninitialised reads in the variant's.
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    static Value array(Array items = {});
    static Value object(Object members = {});

    bool isNull() const { return std::holds_alternative<std::monostate>(data); }
    bool isNumber() const { return std::holds_alternative<double>(data); }
    bool isString() const { return std::holds_alternative<std::string>(data); }
    bool isArray() const { return std::holds_alternative<std::shared_ptr<Array>>(data); }
    bool isObject() const { return std::holds_alternative<std::shared_ptr<Object>>(data); }

    std::optional<bool> boolean() const;
    /// Only a finite number.
    std::optional<double> number() const;
    /// A finite number cut towards zero and held to the range of an int.
    std::optional<int> integer() const;
    std::optional<std::string> string() const;

    /// Empty unless this is an array.
    const Array& items() const;
    /// Empty unless this is an object.
    const Object& members() const;
    /// The count of items or of members.
    std::size_t size() const;

    /// A member, or nullptr. Of two members with one key, the later counts.
    const Value* find(std::string_view key) const;
    /// A member, or the null value.
    const Value& operator[](std::string_view key) const;
    /// An item, or the null value.
    template <class Index>
    requires std::is_integral_v<Index>
    const Value& operator[](Index index) const { return item(static_cast<std::size_t>(index)); }

    /// Sets a member. Anything but an object first becomes an empty one.
    Value& set(std::string_view key, Value value);
    void remove(std::string_view key);
    /// Appends an item. Anything but an array first becomes an empty one.
    Value& push(Value value);

    bool operator==(const Value& other) const;

private:
    const Value& item(std::size_t index) const;
    template <class Container>
    Container& unshared();

    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<Array>,
                 std::shared_ptr<Object>>
        data;
};
