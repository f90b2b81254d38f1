#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/formats/Bytes.h"
#include "engine/render/Texture.h"
#include "signals/Callback.h"

class AssetBatch;
class Sound;
class TextureAtlas;
struct XmlElement;

/// Loads files of the application folder in the background, and knows each by its file name without
/// the extension. Every kind of asset has its own names, and a later asset replaces an earlier one.
/// A picture with an atlas description of its name is an atlas, and with a ".fnt" a bitmap font.
/// An asset that is removed is freed as soon as nothing shows or plays it any more.
class AssetManager : public Trackable {
public:
    /// `scaleFactor` is the pictures' pixels a stage unit.
    explicit AssetManager(double scaleFactor = 1);
    ~AssetManager() override;

    /// Queues a file, or every file in and below a folder.
    void enqueue(const std::string& path);

    /// Loads what is queued. `onProgress` is called on later frames with a rising ratio, and with 1
    /// exactly once. A load started during another follows it.
    void loadQueue(Callback<double> onProgress);

    /// As `loadQueue`, for a caller that only waits for the end.
    void load(Callback<> onLoaded);
    bool isLoading() const { return !loads.empty(); }

    /// A file that fails is a ContentError, unless this is on: then it is logged and left out.
    void setSkipsFailures(bool skips) { skipsFailures = skips; }

    /// A lone picture or a region of an atlas; null when there is none.
    TexturePtr getTexture(const std::string& name) const;

    /// Those whose names begin with the prefix, in name order.
    Textures getTextures(const std::string& prefix) const;

    /// These four are null when there is none of that name.
    std::shared_ptr<const TextureAtlas> getTextureAtlas(const std::string& name) const;
    std::shared_ptr<const XmlElement> getXml(const std::string& name) const;
    std::shared_ptr<const Bytes> getByteArray(const std::string& name) const;
    std::shared_ptr<Sound> getSound(const std::string& name) const;
    std::vector<std::string> getSoundNames() const;

    /// For what must be there: a missing one is a ContentError that names it.
    TexturePtr requireTexture(const std::string& name) const;
    const XmlElement& requireXml(const std::string& name) const;
    const Bytes& requireByteArray(const std::string& name) const;

    void removeTexture(const std::string& name) { textures.erase(name); }
    void removeTextureAtlas(const std::string& name) { atlases.erase(name); }
    void removeXml(const std::string& name) { documents.erase(name); }
    void removeByteArray(const std::string& name) { records.erase(name); }
    void removeSound(const std::string& name) { sounds.erase(name); }

    /// Removes every asset and drops every load, whose callbacks are then not called.
    void dispose();

private:
    struct Load;

    void poll();
    void adopt(AssetBatch& batch);
    void adoptDocument(const std::string& name, const std::string& path, XmlElement root);

    double scale;
    bool skipsFailures = false;
    std::vector<std::string> queue;
    std::deque<std::unique_ptr<Load>> loads;
    std::map<std::string, TexturePtr> textures;
    std::map<std::string, std::shared_ptr<const TextureAtlas>> atlases;
    std::map<std::string, std::shared_ptr<const XmlElement>> documents;
    std::map<std::string, std::shared_ptr<const Bytes>> records;
    std::map<std::string, std::shared_ptr<Sound>> sounds;
    std::set<std::string> folders;  // of the files loaded
};
