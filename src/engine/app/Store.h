#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/formats/Value.h"

/// A named object of values that outlasts the run, kept as `<name>.json` in the stores' folder.
///
/// A write replaces the file in one step and keeps the version before as `<name>.json.bak`. A file
/// that cannot be read is set aside as `<name>.json.bad<N>`, and the backup takes its place. No
/// failure reaches the caller: it is logged, and the old file stays. Failed writes are logged once
/// for all stores until a write works again.
class Store {
public:
    /// Where the stores opened from now on live. With an empty path they stay in memory.
    static void setFolder(const std::string& path);

    /// Writes every open store that has changed since its last write.
    static void flushAll();

    /// Told of each write of a file with the text: before it begins, and once it is complete. This
    /// lets a test check what survives an end at any moment.
    using WriteWatcher =
        std::function<void(const std::string& file, const std::string& text, bool complete)>;
    static void watchWrites(WriteWatcher watcher);

    explicit Store(const std::string& name);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

    /// The null value when the key is absent.
    Value get(std::string_view key) const { return content[key]; }
    void set(std::string_view key, Value value);

    /// Writes the whole store, if it has changed.
    void flush();

private:
    bool loadFrom(const std::string& file);
    void setAside(const std::string& file);
    void write(const std::string& text) const;

    std::string path;  // empty for a store in memory
    Value content = Value::object();
    bool changed = false;
    bool writable = true;  // false while an unreadable file is in the way
};
