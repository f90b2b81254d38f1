/*
 * Loads files in the background and serves them by name as textures, atlases, XML documents, byte
 * records and sounds. Paths are collected by enqueue; loadQueue hands them to an AssetBatch, and
 * poll, called between frames, reports progress and adopts the finished batch into the maps on the
 * App's thread. The get methods return null for an unknown name, while the require methods throw a
 * ContentError.
 */
#include "engine/assets/AssetManager.h"

#include <algorithm>
#include <filesystem>

#include "engine/app/App.h"
#include "engine/app/AppFolder.h"
#include "engine/app/Log.h"
#include "engine/assets/AssetBatch.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/display/BitmapFont.h"
#include "engine/formats/ContentError.h"
#include "engine/render/TexturePage.h"

namespace {

template <class Map>
typename Map::mapped_type lookUp(const Map& map, const std::string& name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : found->second;
}

/// Names the folders that were looked in, so that the message leads to the file at fault.
template <class Pointer>
Pointer required(Pointer asset, const std::string& name, const std::string& kind,
                 const std::set<std::string>& folders) {
    if (asset) return asset;
    std::string where;
    for (const std::string& folder : folders) where += (where.empty() ? "" : ", ") + folder;
    throw ContentError(
        name, "no such " + kind + " in " + (where.empty() ? "the application folder" : where));
}

TexturePtr makeTexture(Bitmap bitmap, const std::string& path, double scale) {
    // The path is captured by value because the page keeps this function after the call. It
    // supplies the pixels when the batch only measured the picture.
    const auto reload = [path] { return Bitmap::decode(AppFolder::read(path), path); };
    return std::make_shared<Texture>(std::make_shared<TexturePage>(std::move(bitmap), reload),
                                     scale);
}

}  // namespace

// One batch in flight with its listener. Its threads start reading as soon as it is built.
struct AssetManager::Load {
    Load(const std::vector<std::string>& paths, Callback<double> callback)
        : batch(paths, App::instance().backend().draws()),
          onProgress(std::move(callback)),
          startFrame(App::instance().frameNumber()) {}

    AssetBatch batch;
    Callback<double> onProgress;
    double reported = 0;
    std::uint64_t startFrame;  // it ends on a later frame, even if started between frames
};

AssetManager::AssetManager(double scaleFactor) : scale(scaleFactor) {}

// Defaulted here, where Load is a complete type that unique_ptr can delete.
AssetManager::~AssetManager() = default;

void AssetManager::enqueue(const std::string& path) {
    for (std::string& file : AppFolder::filesAt(path)) queue.push_back(std::move(file));
}

void AssetManager::loadQueue(Callback<double> onProgress) {
    // Taking the queue leaves it empty, so paths enqueued from now on belong to the next load. An
    // empty load is valid: its progress is 1 at once.
    loads.push_back(std::make_unique<Load>(std::exchange(queue, {}), std::move(onProgress)));
    App::instance().betweenFramesSignal.add({this, &AssetManager::poll});
}

void AssetManager::load(Callback<> onLoaded) {
    loadQueue([onLoaded = std::move(onLoaded)](double ratio) {
        // The exact comparison holds because poll passes a literal 1 on completion and smaller
        // values before it.
        if (ratio == 1) onLoaded();
    });
}

void AssetManager::poll() {
    // The signal is left one poll after the last load, because poll touches no member once a
    // callback has run.
    if (loads.empty()) {
        App::instance().betweenFramesSignal.removeAllOf(this);
        return;
    }
    // The callback may destroy this loader, so it comes last.
    Load& first = *loads.front();
    // Only the front load is looked at, so loads complete in the order they were started, even if
    // a later batch has been read sooner.
    if (first.startFrame == App::instance().frameNumber()) return;
    // Without real time the ratio is taken as 1 and adopt waits for the workers, so the load ends
    // on the same frame in every run.
    const double ratio = App::instance().backend().runsInRealTime() ? first.batch.progress() : 1;
    if (ratio < 1) {
        // Called only when the ratio has grown: with one of four files done it reports 0.25 once,
        // then stays silent until the next file.
        if (ratio > std::exchange(first.reported, ratio)) first.onProgress(ratio);
        return;
    }
    // Taken off the list before anything can throw or call back, and kept alive by this local
    // until its callback returns.
    const std::unique_ptr<Load> complete = std::move(loads.front());
    loads.pop_front();
    adopt(complete->batch);
    complete->onProgress(1);
}

void AssetManager::adopt(AssetBatch& batch) {
    auto& files = batch.finish();
    // Atlases and fonts need their pictures.
    std::ranges::stable_partition(
        files, [](const auto& file) { return std::holds_alternative<Bitmap>(file.content); });
    for (auto& [path, name, content] : files) {
        // Noted before the content is examined, so a folder whose files failed still appears in
        // the messages of the require methods.
        folders.insert(std::filesystem::path(path).parent_path().string());
        try {
            if (auto* bitmap = std::get_if<Bitmap>(&content)) {
                // The key has no folder or extension: "a/car.png" and "b/car.jpg" share "car", and
                // the later one in the batch replaces the earlier.
                textures[name] = makeTexture(std::move(*bitmap), path, scale);
            } else if (auto* root = std::get_if<XmlElement>(&content)) {
                adoptDocument(name, path, std::move(*root));
            } else if (auto* sound = std::get_if<std::shared_ptr<Sound>>(&content)) {
                sounds[name] = std::move(*sound);
            } else if (auto* bytes = std::get_if<Bytes>(&content)) {
                records[name] = std::make_shared<Bytes>(std::move(*bytes));
            } else {
                // Raises the worker's exception here, so that a ContentError from reading is
                // treated like one from adopting.
                std::rethrow_exception(std::get<std::exception_ptr>(content));
            }
        } catch (const ContentError& error) {
            // Rethrowing leaves the rest of the batch unadopted; skipping logs this file and goes
            // on with the next.
            if (!skipsFailures) throw;
            Log::warn(error.what());
        }
    }
}

void AssetManager::adoptDocument(const std::string& name, const std::string& path,
                                 XmlElement root) {
    // An atlas or font description is paired with the picture of the same name, "cars.xml" with
    // "cars.png", from this batch or an earlier one.
    const auto picture = [&] {
        if (const TexturePtr texture = lookUp(textures, name)) return texture;
        throw ContentError(path, "its picture is missing");
    };
    if (path.ends_with(".fnt")) {
        Font::add(name, std::make_shared<BitmapFont>(*picture(), root, path));
    } else if (root.name == "TextureAtlas") {
        atlases[name] = std::make_shared<TextureAtlas>(*picture(), root, path);
    } else {
        documents[name] = std::make_shared<XmlElement>(std::move(root));
        return;
    }
    // The whole sheet stops being a texture of its own, so neither getTexture nor getTextures
    // offers it. Plain documents have returned above and leave a picture of the same name alone.
    textures.erase(name);
}

TexturePtr AssetManager::getTexture(const std::string& name) const {
    // A picture of its own wins over an atlas region of the same name; among atlases, the first in
    // map order wins.
    if (auto texture = lookUp(textures, name)) return texture;
    for (const auto& [atlasName, atlas] : atlases) {
        if (auto texture = atlas->getTexture(name)) return texture;
    }
    return nullptr;
}

Textures AssetManager::getTextures(const std::string& prefix) const {
    // Sorts the matches by name across all sources, which gives animation frames their order. The
    // order is by character, so "run10" comes before "run2" and numbers need leading zeros.
    std::map<std::string, TexturePtr> matches;
    const auto collect = [&](const std::map<std::string, TexturePtr>& from) {
        // Names with a common prefix are neighbours in a sorted map, so the scan starts at the
        // first candidate and stops at the first mismatch.
        for (auto i = from.lower_bound(prefix); i != from.end() && i->first.starts_with(prefix);
             ++i) {
            // Keeps the entry already there, so the precedence is the same as in getTexture.
            matches.insert(*i);
        }
    };
    collect(textures);
    for (const auto& [name, atlas] : atlases) collect(atlas->textures());

    Textures list;
    for (const auto& [name, texture] : matches) list.push_back(texture);
    return list;
}

std::shared_ptr<const TextureAtlas> AssetManager::getTextureAtlas(const std::string& name) const {
    return lookUp(atlases, name);
}

std::shared_ptr<const XmlElement> AssetManager::getXml(const std::string& name) const {
    return lookUp(documents, name);
}

std::shared_ptr<const Bytes> AssetManager::getByteArray(const std::string& name) const {
    return lookUp(records, name);
}

std::shared_ptr<Sound> AssetManager::getSound(const std::string& name) const {
    return lookUp(sounds, name);
}

std::vector<std::string> AssetManager::getSoundNames() const {
    std::vector<std::string> names;
    for (const auto& [name, sound] : sounds) names.push_back(name);
    return names;
}

TexturePtr AssetManager::requireTexture(const std::string& name) const {
    return required(getTexture(name), name, "picture", folders);
}

const XmlElement& AssetManager::requireXml(const std::string& name) const {
    // The extension is added only for the error message; the lookup uses the bare name.
    return *required(getXml(name), name + ".xml", "document", folders);
}

const Bytes& AssetManager::requireByteArray(const std::string& name) const {
    return *required(getByteArray(name), name + ".data", "record", folders);
}

void AssetManager::dispose() {
    cancelCallbacks();
    queue.clear();
    // Destroying a batch waits for the files its workers are busy with and skips the rest; the
    // listeners of these loads are not told.
    loads.clear();
    textures.clear();
    atlases.clear();
    documents.clear();
    records.clear();
    sounds.clear();
    folders.clear();
}
