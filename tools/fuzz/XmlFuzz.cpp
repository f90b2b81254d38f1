// XML as the game reads it: atlases, fonts, skeletons, emitters, the tuning file and the
// catalogue of cars, each parsed and then used.

#include <set>

#include "engine/assets/TextureAtlas.h"
#include "engine/display/BitmapFont.h"
#include "engine/formats/Xml.h"
#include "engine/particles/ParticleOptions.h"
#include "engine/render/Bitmap.h"
#include "engine/skeleton/ArmatureFactory.h"
#include "fuzz/Fuzzing.h"
#include "game/TuningFile.h"
#include "game/data/car/CarCatalogue.h"
#include "game/data/vo/TaskTextVO.h"

namespace {

// One blank texture of 64 by 32, made on first use and shared by the atlas, font and particle
// readers, since the fuzzed part is the XML and not the picture.
const TexturePtr& picture() {
    static const TexturePtr texture = Texture::fromPainter([] { return Bitmap(64, 32); }, 1);
    return texture;
}

// Walks the whole tree, as images may be named at any depth. The set keeps each name once, however
// many elements use it, so the atlas gets one region for each.
void collectImages(const XmlElement& element, std::set<std::string>& names) {
    if (const auto image = element.attribute("image")) names.insert(*image);
    for (const XmlElement& child : element.children) collectImages(child, names);
}

/// Builds every armature of the skeleton from an atlas that has each picture it names.
void animate(const XmlElement& skeleton) {
    ArmatureFactory factory;
    factory.addSkeletonData(skeleton, "fuzzed");
    std::set<std::string> images;
    collectImages(skeleton, images);
    XmlElement regions{"TextureAtlas"};
    // The atlas is made up from the names found, so that a missing picture does not keep the
    // armature from being built. Each region is the same 20 by 10 piece at (1, 2), which lies
    // inside the shared texture.
    for (const std::string& image : images) {
        regions.children.push_back(
            {"SubTexture",
             {{"name", image}, {"x", "1"}, {"y", "2"}, {"width", "20"}, {"height", "10"}}});
    }
    factory.addTextureAtlas(std::make_shared<TextureAtlas>(*picture(), regions, "atlas"), "atlas");
    for (const XmlElement* armature : skeleton.childrenNamed("armature")) {
        // A missing name is passed on as an empty one, so unnamed armatures and animations are
        // tried as well.
        const auto built =
            factory.buildArmature(armature->attribute("name").value_or(""), "fuzzed", "atlas");
        for (const XmlElement* animation : armature->childrenNamed("animation")) {
            built->play(animation->attribute("name").value_or(""));
            // Four steps of 0.3 take each animation to 1.2 in all, in jumps rather than one leap.
            for (int i = 0; i < 4; ++i) built->advanceTime(0.3);
        }
        built->localBounds();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Input input(data, size);
    // The first byte chooses the reader and the rest is the XML; a byte of 9 gives 9 % 7 = 2, the
    // skeleton. Text that does not parse throws before any reader is reached.
    const std::uint8_t use = input.byte();
    fuzzing::refusesCleanly([&] {
        const XmlElement root = Xml::parse(input.text(), "fuzzed.xml");
        switch (use % 7) {
            case 0: {
                const TextureAtlas atlas(*picture(), root, "fuzzed.xml");
                for (const auto& [name, region] : atlas.textures()) region->area();
                break;
            }
            case 1: {
                BitmapFont font(*picture(), root, "fuzzed.xml");
                // The codes start just below the space, at 32, and end just past ASCII, so some
                // are likely to be absent from the font.
                for (char32_t code = 30; code < 130; ++code) font.advance(code, code + 1);
                break;
            }
            case 2:
                animate(root);
                break;
            case 3:
                ParticleOptions::fromXml(root, picture(), "fuzzed.xml");
                break;
            case 4:
                TuningFile::apply(root);
                break;
            case 5:
                CarCatalogue::parse(root);
                break;
            case 6:
                TaskTextVO::parseAll(root, "mission", "fuzzed.xml");
                break;
        }
    });
    return 0;
}
