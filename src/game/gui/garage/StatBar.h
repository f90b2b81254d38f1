#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/geometry/Vec2.h"

class AssetManager;
class Image;
class Sprite;

/// The bars that show a car's four stats in the upgrades panel and in the shop.
namespace StatBar {

/// What the names of an upgrade's pictures have in them, by upgrade id.
inline constexpr std::array KEYS{"en_", "tr_", "nt_", "fl_"};

/// A stat of 0 to 100 in whole units, on a bar that is `full` long at 100.
int length(double stat, double full);

/// A bar that keeps crisp ends at any width, placed by the middle of its left end.
std::shared_ptr<Image> add(Sprite& parent, const AssetManager& assets, const std::string& texture,
                           Vec2 start);

}  // namespace StatBar
