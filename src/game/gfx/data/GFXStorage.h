#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/formats/Bytes.h"
#include "engine/geometry/Vec2.h"
#include "engine/render/Texture.h"

class AssetManager;
class Image;
class MovieClip;
struct XmlElement;

/// The race's textures, pivots and HUD layout, held from its loading until it is closed.
class GFXStorage {
public:
    using Points = std::map<std::string, Vec2, std::less<>>;

    static inline Points pivots;
    static inline Points gui_pivots;
    static inline Points gui_layout;
    static inline int themeId = 0;

    /// Makes the asset loader, once for the whole run.
    static void init();
    static AssetManager& getAssetManager();

    /// Art that the race needs. One that is not there gives null, or no frames, and is logged and
    /// kept in `missing`.
    static TexturePtr getTexture(const std::string& name);

    /// The frames whose names begin with the prefix, in name order.
    static const Textures& getTextures(const std::string& prefix);

    /// For art that a theme or a car may leave out: these say nothing when it is not there.
    static TexturePtr findTexture(const std::string& name);
    static const Textures& findTextures(const std::string& prefix);

    /// The names that `getTexture` and `getTextures` did not find, over the whole run.
    static inline std::set<std::string> missing;

    /// The entry of `pivots`, if it has one.
    static std::optional<Vec2> pivotOf(const std::string& name);

    /// Art that must be there, with its entry of `table` as the pivot. A missing one is a
    /// ContentError.
    static std::shared_ptr<Image> makeImage(const std::string& name, const Points& table = pivots);
    static std::shared_ptr<MovieClip> makeClip(const std::string& prefix, double fps,
                                               const Points& table = pivots);

    /// A missing one is a ContentError.
    static const XmlElement& getXml(const std::string& name);
    static const Bytes& getByteArray(const std::string& name);
    static void removeByteArray(const std::string& name);

    static void clearAll();
};
