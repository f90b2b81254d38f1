#pragma once

#include "engine/skeleton/Armature.h"

class TextureAtlas;

/// Builds armatures from the skeletons and atlases registered with it. An armature keeps what it
/// needs, and may outlive the factory. Whatever is missing or malformed is a ContentError.
class ArmatureFactory {
public:
    void addSkeletonData(const XmlElement& skeleton, const std::string& name);
    void addTextureAtlas(std::shared_ptr<const TextureAtlas> atlas, const std::string& name);
    void removeTextureAtlas(const std::string& name) { atlases.erase(name); }

    /// It stands at rest until an animation is played.
    std::shared_ptr<Armature> buildArmature(const std::string& name,
                                            const std::string& skeletonName,
                                            const std::string& atlasName) const;

private:
    std::map<std::string, std::vector<std::shared_ptr<const ArmatureData>>> skeletons;
    std::map<std::string, std::shared_ptr<const TextureAtlas>> atlases;
};
