#pragma once

#include <memory>
#include <string>

class Armature;
class AssetManager;

/// The skeletal animations of the screens. Each comes playing its "anim"; a ContentError tells of
/// files that are missing or malformed.
namespace Armatures {

std::shared_ptr<Armature> build(const AssetManager& assets, const std::string& name,
                                const std::string& skeleton, const std::string& atlas);

/// A car's animation has three files of its own. Its origin is on the ground under the car.
void enqueueCar(AssetManager& assets, int carId);
bool hasCar(const AssetManager& assets, int carId);
std::shared_ptr<Armature> buildCar(const AssetManager& assets, int carId);
void removeCar(AssetManager& assets, int carId);

}  // namespace Armatures
