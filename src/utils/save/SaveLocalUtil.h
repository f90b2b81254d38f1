#pragma once

#include <climits>
#include <string>
#include <string_view>

#include "engine/app/Store.h"

/// One named save store: keys with plain values, written to the device all together.
///
/// A save may hold anything, so game code reads through the typed getters: a value of another
/// kind reads as the default, and one out of range as the nearest legal value.
class SaveLocalUtil {
public:
    explicit SaveLocalUtil(const std::string& name);

    /// A copy of the stored value, or `fallback` when the key is absent or null.
    Value getValue(std::string_view key, const Value& fallback = {}) const;
    bool getBool(std::string_view key, bool fallback) const;
    double getNumber(std::string_view key, double fallback) const;
    int getInt(std::string_view key, int fallback, int least = 0, int most = INT_MAX) const;

    /// Without `flush` the value reaches the device with the store's next write.
    void saveValue(std::string_view key, Value value, bool flush = true);
    void flush();
    /// Forgets every key.
    void reset();

    const std::string saveId;

private:
    Store so;
};
