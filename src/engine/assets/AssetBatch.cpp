/*
 * Reads and decodes a list of files on up to three threads. Workers draw indexes from one shared
 * counter, so each file belongs to one worker, and its result or exception stays in its entry
 * until finish hands over the list.
 */
#include "engine/assets/AssetBatch.h"

#include <filesystem>

#include "engine/app/AppFolder.h"
#include "engine/audio/Sound.h"

namespace {
// Each holds a whole picture twice while it decodes, so more would cost memory.
constexpr std::size_t WORKERS = 3;
}  // namespace

AssetBatch::AssetBatch(const std::vector<std::string>& paths, bool decodesPictures)
    : decodes(decodesPictures) {
    for (const std::string& path : paths) {
        files.push_back({path, std::filesystem::path(path).stem(), {}});
    }
    while (workers.size() < std::min(WORKERS, files.size())) {
        workers.emplace_back([this] { work(); });
    }
}

AssetBatch::~AssetBatch() {
    // Workers find no further index and end after their current file; the jthread members then
    // join as they are destroyed.
    started = files.size();
}

double AssetBatch::progress() const {
    return files.empty() ? 1 : double(done) / double(files.size());
}

std::vector<AssetBatch::File>& AssetBatch::finish() {
    // Destroying the jthreads joins them, so nothing else touches the files afterwards.
    workers.clear();
    return files;
}

void AssetBatch::work() {
    for (std::size_t i = started++; i < files.size(); i = started++) {
        try {
            read(files[i]);
        } catch (...) {
            // An exception must not leave the thread, so it is kept for the thread that takes the
            // results.
            files[i].content = std::current_exception();
        }
        // Failed files count too; otherwise progress would never reach 1.
        ++done;
    }
}

void AssetBatch::read(File& file) const {
    const std::string& path = file.path;
    Bytes bytes = AppFolder::read(path);
    if (path.ends_with(".png") || path.ends_with(".jpg")) {
        file.content = decodes ? Bitmap::decode(bytes, path) : Bitmap::measure(bytes, path);
    } else if (path.ends_with(".xml") || path.ends_with(".fnt")) {
        file.content = Xml::parse(asText(bytes), path);
    } else if (path.ends_with(".mp3")) {
        file.content = Sound::decode(bytes, path);
    } else {
        file.content = std::move(bytes);
    }
}
