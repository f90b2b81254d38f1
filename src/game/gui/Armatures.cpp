/*
 * Turns loaded skeleton and atlas files into playing animations, with names derived from the id
 * for cars. A car goes through enqueueCar, a load started by the caller, then buildCar, and at
 * last removeCar.
 */
#include "game/gui/Armatures.h"

#include "engine/assets/AssetManager.h"
#include "engine/skeleton/ArmatureFactory.h"
#include "game/GameConfig.h"

namespace Armatures {

namespace {

std::string carName(int carId) {
    return "car" + std::to_string(carId);
}

}  // namespace

std::shared_ptr<Armature> build(const AssetManager& assets, const std::string& name,
                                const std::string& skeleton, const std::string& atlas) {
    ArmatureFactory factory;
    factory.addSkeletonData(assets.requireXml(skeleton), skeleton);
    factory.addTextureAtlas(assets.getTextureAtlas(atlas), atlas);
    auto armature = factory.buildArmature(name, skeleton, atlas);
    armature->play("anim");
    return armature;
}

void enqueueCar(AssetManager& assets, int carId) {
    const std::string name = carName(carId);
    // Car 13 gives car13s.xml, the skeleton, and car13.png with car13.xml, the atlas, all in
    // garage_gui/car13/.
    for (const char* ending : {"s.xml", ".png", ".xml"}) {
        assets.enqueue(GameConfig::artPath("garage_gui/" + name + "/" + name + ending));
    }
}

// Tests the atlas alone, so buildCar can still throw over the skeleton.
bool hasCar(const AssetManager& assets, int carId) {
    return assets.getTextureAtlas(carName(carId)) != nullptr;
}

std::shared_ptr<Armature> buildCar(const AssetManager& assets, int carId) {
    const std::string name = carName(carId);
    return build(assets, name, name + "s", name);
}

// Must use the same two names as buildCar, such as "car13" and "car13s".
void removeCar(AssetManager& assets, int carId) {
    assets.removeTextureAtlas(carName(carId));
    assets.removeXml(carName(carId) + "s");
}

}  // namespace Armatures
