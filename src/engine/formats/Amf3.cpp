/*
 * Converts between AMF 3 bytes and values. The reader walks the bytes once, filling tables of
 * strings, objects and traits that later references index, so entries must be added in the order
 * of the data. Since a short reference can stand for a large tree, it also tracks the expanded
 * weight and depth of what it builds. The writer needs less: it refers back to strings and to one
 * set of traits, and writes each array and object in full.
 */
#include "engine/formats/Amf3.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

#include "engine/formats/ContentError.h"

namespace {

enum class Marker : std::uint8_t {
    UNDEFINED = 0,
    NULL_VALUE = 1,
    FALSE_VALUE = 2,
    TRUE_VALUE = 3,
    INTEGER = 4,
    DOUBLE = 5,
    STRING = 6,
    ARRAY = 9,
    OBJECT = 10,
};

constexpr int INTEGER_LIMIT = 1 << 28;  // integers have 29 bits with the sign

// The low bits of the header of a string, an array or an object.
constexpr std::uint32_t INLINE = 1;
// For an object, bits 0 to 3 are flags and the rest counts the sealed members: 11 is 1 + 2 + 8, a
// dynamic object with new traits and no sealed members.
constexpr std::uint32_t INLINE_TRAITS = 2;
constexpr std::uint32_t EXTERNALIZABLE = 4;
constexpr std::uint32_t DYNAMIC = 8;

// The string table and the sealed names are views into the input, and the file name is a
// reference, so both must outlive the reader.
class Reader {
public:
    Reader(ByteView bytes, const std::string& fileName)
        : rest(bytes), fileName(fileName), maxWeight(FREE_WEIGHT + WEIGHT_PER_BYTE * rest.size()) {}

    Value readValue(int depth) {
        reach(depth);
        charge(1);
        switch (static_cast<Marker>(take(1)[0])) {
            case Marker::UNDEFINED:
            case Marker::NULL_VALUE:
                return {};
            case Marker::FALSE_VALUE:
                return false;
            case Marker::TRUE_VALUE:
                return true;
            case Marker::INTEGER:
                // Extends the sign from bit 28: 0x1FFFFFFF becomes 0x0FFFFFFF and then -1, while 5
                // comes back as 5.
                return (static_cast<int>(readU29()) ^ INTEGER_LIMIT) - INTEGER_LIMIT;
            case Marker::DOUBLE:
                return readDouble();
            case Marker::STRING:
                return readString();
            case Marker::ARRAY:
                return readShared(depth, &Reader::readArray);
            case Marker::OBJECT:
                return readShared(depth, &Reader::readObject);
        }
        fail("a value of an unknown kind");
    }

private:
    // The weight of the result counts its values and characters as if no reference were shared.
    static constexpr std::size_t FREE_WEIGHT = 1 << 20;
    // The budget grows with the input: 100 bytes may expand to 1048576 + 3200.
    static constexpr std::size_t WEIGHT_PER_BYTE = 32;

    // The shape of an object: the names whose values come first, in order, and whether named
    // members follow them.
    struct Traits {
        bool dynamic;
        std::vector<std::string_view> sealed;
    };

    /// An array or an object that later data may refer to; null while it is being read.
    struct Shared {
        Value value;
        std::size_t weight = 0;
        // Levels below the value itself, so that a reference can be checked for depth without
        // walking the tree.
        int height = 0;
    };

    [[noreturn]] void fail(const std::string& what) const {
        throw ContentError(fileName, "malformed AMF 3: " + what);
    }

    void charge(std::size_t amount) {
        weight += amount;
        if (weight > maxWeight) fail("its references expand too far");
    }

    void reach(int depth) {
        if (depth > Value::MAX_DEPTH) fail("nested too deeply");
        deepest = std::max(deepest, depth);
    }

    template <class T>
    const T& lookUp(const std::vector<T>& table, std::size_t index) const {
        if (index >= table.size()) fail("a reference to nothing");
        return table[index];
    }

    // Every read goes through here, so a length beyond the end of the data fails before anything
    // is touched.
    ByteView take(std::size_t count) {
        if (count > rest.size()) fail("it ends too early");
        return std::exchange(rest, rest.subspan(count)).first(count);
    }

    /// Up to three bytes of 7 bits, whose top bit says that more follows, and a last one of 8.
    std::uint32_t readU29() {
        // The bytes 0x81 0x00 give 1 << 7 | 0, which is 128. Three times 7 bits and a last 8 make
        // 29.
        std::uint32_t result = 0;
        for (int i = 0; i < 3; ++i) {
            const std::uint8_t byte = take(1)[0];
            result = result << 7 | (byte & 0x7F);
            if (byte < 0x80) return result;
        }
        return result << 8 | take(1)[0];
    }

    double readDouble() {
        std::uint64_t bits = 0;
        // The most significant byte comes first.
        for (const std::uint8_t byte : take(sizeof bits)) bits = bits << 8 | byte;
        return std::bit_cast<double>(bits);
    }

    std::string_view readString() {
        const std::uint32_t header = readU29();
        const auto text =
            header & INLINE ? asText(take(header >> 1)) : lookUp(strings, header >> 1);
        // Empty strings get no place in the table; adding them would shift the index of each later
        // string.
        if (header & INLINE && !text.empty()) strings.push_back(text);
        // Charged for references too, as the text is counted again wherever it appears.
        charge(text.size());
        return text;
    }

    Value readShared(int depth, Value (Reader::*readBody)(std::uint32_t, int)) {
        const std::uint32_t header = readU29();
        if (!(header & INLINE)) {
            const Shared& earlier = lookUp(objects, header >> 1);
            // A finished array or object is not null, so a null here is a slot whose body is still
            // being read.
            if (earlier.value.isNull()) fail("a value that contains itself");
            // The stored weight leaves out the value's own 1, which readValue has already charged
            // for this reference.
            charge(earlier.weight);
            reach(depth + earlier.height);
            return earlier.value;
        }
        // The slot is taken before the body is read, since a container is numbered ahead of those
        // inside it. It is kept as an index because the table may move as it grows.
        const std::size_t index = objects.size();
        objects.emplace_back();
        const std::size_t weightBefore = weight;
        // Measures this value's depth alone; the outer maximum is put back below. For an array of
        // numbers inside an array, the inner height is 1 and the outer 2.
        const int deepestBefore = std::exchange(deepest, depth);
        const Value value = (this->*readBody)(header, depth + 1);
        objects[index] = {value, weight - weightBefore, deepest - depth};
        reach(deepestBefore);
        return value;
    }

    void readNamedMembers(Value::Object& members, int depth) {
        // An empty key ends the list.
        for (auto key = readString(); !key.empty(); key = readString()) {
            members.emplace_back(key, readValue(depth));
        }
    }

    Value readArray(std::uint32_t header, int depth) {
        Value::Object members;
        readNamedMembers(members, depth);
        Value::Array items;
        // Nothing is reserved from the count, which may be false; each item takes at least a byte,
        // so the loop ends with the data.
        for (std::uint32_t i = 0; i < header >> 1; ++i) items.push_back(readValue(depth));
        if (members.empty()) return items;
        // A member "a" beside the items 7 and 8 gives the keys "a", "0" and "1".
        for (std::size_t i = 0; i < items.size(); ++i) {
            members.emplace_back(std::to_string(i), std::move(items[i]));
        }
        return members;
    }

    Traits readTraits(std::uint32_t header) {
        if (!(header & INLINE_TRAITS)) return lookUp(traits, header >> 2);
        if (header & EXTERNALIZABLE) fail("an object in a format of its own");
        // Must be read even though it is dropped, as it takes its place in the string table.
        readString();  // the class's name
        Traits result{(header & DYNAMIC) != 0};
        for (std::uint32_t i = 0; i < header >> 4; ++i) result.sealed.push_back(readString());
        return traits.emplace_back(std::move(result));
    }

    Value readObject(std::uint32_t header, int depth) {
        // A copy, because reading the members can add traits and move the table.
        const Traits shape = readTraits(header);
        Value::Object members;
        for (const std::string_view key : shape.sealed) {
            // Objects that share traits repeat these names in the result but not in the data, so
            // each object pays for them.
            charge(key.size());
            members.emplace_back(key, readValue(depth));
        }
        if (shape.dynamic) readNamedMembers(members, depth);
        return members;
    }

    ByteView rest;
    const std::string& fileName;
    const std::size_t maxWeight;
    std::size_t weight = 0;
    int deepest = 0;
    std::vector<std::string_view> strings;
    std::vector<Shared> objects;
    std::vector<Traits> traits;
};

class Writer {
public:
    Bytes out;

    void writeValue(const Value& value) {
        if (const auto flag = value.boolean()) {
            mark(*flag ? Marker::TRUE_VALUE : Marker::FALSE_VALUE);
        } else if (value.isNumber()) {
            // A number that is not finite comes back empty from number(), and not-a-number then
            // fails the integer test and goes out as a double.
            writeNumber(value.number().value_or(NAN));
        } else if (const auto text = value.string()) {
            mark(Marker::STRING);
            writeString(*text);
        } else if (value.isArray()) {
            mark(Marker::ARRAY);
            writeU29(value.size() << 1 | INLINE);
            // Ends the named members at once; the dense items follow.
            writeString("");
            for (const Value& item : value.items()) writeValue(item);
        } else if (value.isObject()) {
            writeObject(value.members());
        } else {
            mark(Marker::NULL_VALUE);
        }
    }

private:
    void mark(Marker marker) { put(static_cast<std::size_t>(marker)); }
    void put(std::uint64_t lowByte) { out.push_back(static_cast<std::uint8_t>(lowByte)); }

    // From 1 << 21 up it takes four bytes, the last with 8 bits. Below that, leading zero groups
    // are left out: 300 becomes 0x82 0x2C.
    void writeU29(std::size_t number) {
        if (number >= 1 << 21) {
            for (const int shift : {22, 15, 8}) put(number >> shift | 0x80);
            put(number);
            return;
        }
        for (const int shift : {14, 7}) {
            if (number >> shift) put(number >> shift | 0x80);
        }
        put(number & 0x7F);
    }

    void writeNumber(double number) {
        if (number == std::trunc(number) && number >= -INTEGER_LIMIT && number < INTEGER_LIMIT) {
            mark(Marker::INTEGER);
            // Keeps 29 bits of the two's complement, so -1 is written as 0x1FFFFFFF.
            writeU29(static_cast<int>(number) & (2 * INTEGER_LIMIT - 1));
            return;
        }
        mark(Marker::DOUBLE);
        const auto bits = std::bit_cast<std::uint64_t>(number);
        for (int shift = 56; shift >= 0; shift -= 8) put(bits >> shift);
    }

    void writeString(const std::string& text) {
        if (!text.empty()) {
            // Strings are numbered in the order they are first written, which is how the reader
            // counts them. The second use of the first string is the single byte 0.
            const auto [entry, isNew] = strings.try_emplace(text, strings.size());
            if (!isNew) return writeU29(entry->second << 1);
        }
        writeU29(text.size() << 1 | INLINE);
        out.insert(out.end(), text.begin(), text.end());
    }

    void writeObject(const Value::Object& members) {
        mark(Marker::OBJECT);
        if (std::exchange(traitsWritten, true)) {
            writeU29(INLINE);  // a reference to the first traits
        } else {
            // No sealed members, so every member is written by name and one set of traits fits all
            // objects.
            writeU29(INLINE | INLINE_TRAITS | DYNAMIC);
            writeString("");
        }
        for (const auto& [key, member] : members) {
            // An empty key would end the object early.
            if (key.empty()) continue;
            writeString(key);
            writeValue(member);
        }
        writeString("");
    }

    std::unordered_map<std::string, std::size_t> strings;
    bool traitsWritten = false;
};

}  // namespace

Value Amf3::read(ByteView bytes, const std::string& fileName) {
    // Bytes after the first value are ignored.
    return Reader(bytes, fileName).readValue(0);
}

Bytes Amf3::write(const Value& value) {
    Writer writer;
    writer.writeValue(value);
    return std::move(writer.out);
}
