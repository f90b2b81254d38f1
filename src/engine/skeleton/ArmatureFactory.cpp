/*
 * Keeps parsed skeletons and texture atlases under names, and joins one of each into a new
 * Armature. Both must be registered before building. Armatures built from the same skeleton share
 * its data, while each gets its own list of textures.
 */
#include "engine/skeleton/ArmatureFactory.h"

#include "engine/assets/TextureAtlas.h"
#include "engine/formats/ContentError.h"
#include "engine/formats/Xml.h"

void ArmatureFactory::addSkeletonData(const XmlElement& skeleton, const std::string& name) {
    if (skeleton.name != "skeleton") throw ContentError(name, "is not a skeleton");
    // Collected aside first, so if one armature throws, a skeleton already registered under this
    // name stays as it was.
    std::vector<std::shared_ptr<const ArmatureData>> armatures;
    for (const XmlElement* armature : skeleton.childrenNamed("armature")) {
        armatures.push_back(std::make_shared<ArmatureData>(*armature, name));
    }
    skeletons[name] = std::move(armatures);
}

void ArmatureFactory::addTextureAtlas(std::shared_ptr<const TextureAtlas> atlas,
                                      const std::string& name) {
    // Refusing null here lets buildArmature use a found atlas without a further check.
    if (!atlas) throw ContentError(name, "the atlas is missing");
    atlases[name] = std::move(atlas);
}

std::shared_ptr<Armature> ArmatureFactory::buildArmature(const std::string& name,
                                                         const std::string& skeletonName,
                                                         const std::string& atlasName) const {
    const auto skeleton = skeletons.find(skeletonName);
    if (skeleton == skeletons.end()) throw ContentError(skeletonName, "the skeleton is missing");
    const auto atlas = atlases.find(atlasName);
    if (atlas == atlases.end()) throw ContentError(atlasName, "the atlas is missing");

    for (const auto& data : skeleton->second) {
        // If two armatures in a skeleton have the same name, the first is built.
        if (data->name != name) continue;
        Textures pictures;
        for (const ArmatureData::Slot& slot : data->slots) {
            pictures.push_back(atlas->second->getTexture(slot.image));
            // Pictures are added in slot order and none may be null, because Armature pairs them
            // with slots by index and dereferences them when drawing.
            if (!pictures.back()) throw ContentError(atlasName, "has no picture " + slot.image);
        }
        return std::make_shared<Armature>(data, std::move(pictures));
    }
    throw ContentError(skeletonName, "has no armature " + name);
}
