#pragma once

#include <map>
#include <string>

#include "engine/render/Texture.h"

struct XmlElement;

/// The named regions of one texture.
class TextureAtlas {
public:
    TextureAtlas(const Texture& texture, const XmlElement& description,
                 const std::string& fileName);

    /// Null when there is none of that name.
    TexturePtr getTexture(const std::string& name) const;
    const std::map<std::string, TexturePtr>& textures() const { return regions; }

private:
    std::map<std::string, TexturePtr> regions;
};
