#include "bake/JobCache.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "bake/Files.h"
#include "engine/formats/ContentError.h"

// An entry is a line with the fingerprint of the rest, and then for each output a line with its
// path, a line with its size, and its bytes.

namespace bake {

namespace fs = std::filesystem;

namespace {

std::string takeLine(std::string_view& text) {
    const std::string line(text.substr(0, text.find('\n')));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

}  // namespace

std::optional<std::vector<Output>> JobCache::find(const std::string& key) const {
    Bytes entry;
    try {
        entry = readSource(folder / key);
    } catch (const ContentError&) {
        return {};
    }
    std::string_view rest = asText(entry);
    const std::string expected = takeLine(rest);
    if (fingerprint(rest) != expected) return {};

    std::vector<Output> outputs;
    while (!rest.empty()) {
        const std::string path = takeLine(rest);
        const std::size_t size = std::stoul(takeLine(rest));
        outputs.push_back({path, toBytes(rest.substr(0, size))});
        rest = rest.substr(size);
    }
    std::error_code ignored;
    fs::last_write_time(folder / key, fs::file_time_type::clock::now(), ignored);
    return outputs;
}

void JobCache::store(const std::string& key, const std::vector<Output>& outputs) const {
    std::string body;
    for (const Output& output : outputs) {
        body += output.path + '\n' + std::to_string(output.bytes.size()) + '\n';
        body += asText(output.bytes);
    }
    updateFile(folder / key, toBytes(fingerprint(body) + '\n' + body));
}

void JobCache::prune(std::uintmax_t maxBytes) const {
    // Another build may be pruning too, so any entry can vanish meanwhile.
    std::error_code error;
    std::vector<std::tuple<fs::file_time_type, std::uintmax_t, fs::path>> entries;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const auto size = entry.file_size(error);
        if (!error) entries.emplace_back(entry.last_write_time(error), size, entry.path());
    }
    std::sort(entries.rbegin(), entries.rend());
    std::uintmax_t total = 0;
    for (const auto& [used, size, file] : entries) {
        total += size;
        if (total > maxBytes) fs::remove(file, error);
    }
}

}  // namespace bake
