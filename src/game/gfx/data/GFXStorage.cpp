/*
 * Serves the race's art by name from one AssetManager, made on first use. Lookups go through
 * findTexture and findTextures, which remember what they got in two caches; getTexture and
 * getTextures wrap them and note a miss. The make functions treat a miss as an error and also need
 * a pivot from the given table. clearAll empties the caches and the point tables together with the
 * manager.
 */
#include "game/gfx/data/GFXStorage.h"

#include "engine/app/Log.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/MovieClip.h"
#include "engine/formats/ContentError.h"
#include "game/GameConfig.h"

namespace {

std::unique_ptr<AssetManager> assets;
std::map<std::string, TexturePtr> textureCache;
std::map<std::string, Textures> frameCache;

// A missing pivot throws instead of falling back to zero, which would draw the art out of place
// without a word.
Vec2 requirePivot(const GFXStorage::Points& table, const std::string& name) {
    const auto found = table.find(name);
    if (found == table.end()) throw ContentError(name, "no such pivot in the application folder");
    return found->second;
}

// insert() reports true only for a new name, so art that is asked for on every frame is logged
// once.
void noteMissing(const std::string& name) {
    if (GFXStorage::missing.insert(name).second) Log::warn("There is no art named", name);
}

}  // namespace

void GFXStorage::init() {
    if (!assets) assets = std::make_unique<AssetManager>(GameConfig::scaleFactor);
}

AssetManager& GFXStorage::getAssetManager() {
    init();
    return *assets;
}

TexturePtr GFXStorage::findTexture(const std::string& name) {
    // The lookup creates a null entry for a new name. A miss stays null and is therefore asked for
    // again on the next call, so art loaded later is still found.
    TexturePtr& texture = textureCache[name];
    if (!texture) texture = getAssetManager().getTexture(name);
    return texture;
}

// The reference points into the cache. Later lookups leave it valid, but clearAll ends its life.
const Textures& GFXStorage::findTextures(const std::string& prefix) {
    Textures& frames = frameCache[prefix];
    if (frames.empty()) frames = getAssetManager().getTextures(prefix);
    return frames;
}

TexturePtr GFXStorage::getTexture(const std::string& name) {
    TexturePtr texture = findTexture(name);
    if (!texture) noteMissing(name);
    return texture;
}

const Textures& GFXStorage::getTextures(const std::string& prefix) {
    const Textures& frames = findTextures(prefix);
    if (frames.empty()) noteMissing(prefix);
    return frames;
}

std::optional<Vec2> GFXStorage::pivotOf(const std::string& name) {
    const auto found = pivots.find(name);
    return found == pivots.end() ? std::nullopt : std::optional(found->second);
}

std::shared_ptr<Image> GFXStorage::makeImage(const std::string& name, const Points& table) {
    auto image = std::make_shared<Image>(getAssetManager().requireTexture(name));
    image->setPivot(requirePivot(table, name));
    return image;
}

std::shared_ptr<MovieClip> GFXStorage::makeClip(const std::string& prefix, double fps,
                                                const Points& table) {
    const Textures& frames = findTextures(prefix);
    if (frames.empty()) throw ContentError(prefix, "no such flipbook in the application folder");
    auto clip = std::make_shared<MovieClip>(frames, fps);
    clip->setPivot(requirePivot(table, prefix));
    return clip;
}

const XmlElement& GFXStorage::getXml(const std::string& name) {
    return getAssetManager().requireXml(name);
}

const Bytes& GFXStorage::getByteArray(const std::string& name) {
    return getAssetManager().requireByteArray(name);
}

void GFXStorage::removeByteArray(const std::string& name) {
    getAssetManager().removeByteArray(name);
}

// The manager itself stays and can be filled again. `missing` and `themeId` are kept too.
void GFXStorage::clearAll() {
    textureCache.clear();
    frameCache.clear();
    getAssetManager().dispose();
    pivots.clear();
    gui_pivots.clear();
    gui_layout.clear();
}
