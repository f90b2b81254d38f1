#include "engine/app/Store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

#include "engine/app/Log.h"
#include "engine/formats/ContentError.h"
#include "engine/formats/Json.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* BACKUP = ".bak";
constexpr std::uintmax_t MAX_FILE_SIZE = 4 << 20;  // bytes; a real store has a few thousand

struct Registry {
    std::string folder;
    std::vector<Store*> open;
    Store::WriteWatcher watcher;
    bool failureLogged = false;  // since the last write that worked, by any store
};

/// Never destroyed, since stores in static objects close at any point of the program's end.
Registry& registry() {
    static Registry& instance = *new Registry;
    return instance;
}

bool isPresent(const std::string& file) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(file, ignored));
}

Value readObject(const std::string& file) {
    const auto size = fs::file_size(file);
    if (size > MAX_FILE_SIZE) throw ContentError(file, "too large for a store");
    std::string text(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(text.data(), std::ssize(text))) {
        throw ContentError(file, "cannot be read");
    }
    const Value object = Json::parse(text, file);
    if (!object.isObject()) throw ContentError(file, "holds no object");
    return object;
}

/// Returns once the text is on the disk.
void writeSynced(const std::string& file, const std::string& text) {
    const std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), std::fclose);
    if (!out || std::fwrite(text.data(), 1, text.size(), out.get()) != text.size() ||
        std::fflush(out.get()) != 0 || fsync(fileno(out.get())) != 0) {
        throw std::system_error(errno, std::generic_category());
    }
}

/// Makes the renames in a folder outlast a power cut, where the file system allows it.
void syncFolder(const fs::path& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

}  // namespace

void Store::setFolder(const std::string& path) {
    registry().folder = path;
}

void Store::watchWrites(WriteWatcher watcher) {
    registry().watcher = std::move(watcher);
}

void Store::flushAll() {
    for (Store* store : registry().open) store->flush();
}

Store::Store(const std::string& name) {
    registry().open.push_back(this);
    if (registry().folder.empty()) return;
    path = fs::path(registry().folder) / (name + ".json");
    if (!loadFrom(path) && loadFrom(path + BACKUP)) {
        changed = true;
        flush();
    }
}

Store::~Store() {
    std::erase(registry().open, this);
}

void Store::set(std::string_view key, Value value) {
    content.set(key, std::move(value));
    changed = true;
}

void Store::flush() {
    if (!changed || !writable || path.empty()) return;
    const std::string text = Json::write(content) + '\n';
    const WriteWatcher& watcher = registry().watcher;
    try {
        if (watcher) watcher(path, text, false);
        write(text);
        if (watcher) watcher(path, text, true);
        changed = registry().failureLogged = false;
    } catch (const std::system_error& error) {
        // A folder that cannot be written fails every store alike: that is said once.
        if (!std::exchange(registry().failureLogged, true)) {
            Log::warn(path + ": cannot be saved, so progress is not kept:", error.code().message());
        }
    }
}

bool Store::loadFrom(const std::string& file) {
    if (!isPresent(file)) return false;
    try {
        content = readObject(file);
        return true;
    } catch (const std::runtime_error& error) {
        Log::warn(error.what());
        setAside(file);
        return false;
    }
}

void Store::setAside(const std::string& file) {
    std::string aside;
    int number = 0;
    do {
        aside = path + ".bad" + std::to_string(++number);
    } while (isPresent(aside));

    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        writable = false;
        Log::warn(file + ": cannot be set aside, so this store is not saved:", error.message());
    } else {
        Log::warn(file + ": set aside as", aside);
    }
}

void Store::write(const std::string& text) const {
    const fs::path folder = fs::path(path).parent_path();
    const std::string draft = path + ".tmp";
    fs::create_directories(folder);
    writeSynced(draft, text);
    // Between the two renames only the backup exists, and opening falls back on it.
    if (isPresent(path)) fs::rename(path, path + BACKUP);
    fs::rename(draft, path);
    syncFolder(folder);
}
