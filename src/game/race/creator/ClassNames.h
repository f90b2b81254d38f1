#pragma once

#include <array>
#include <string_view>

/// The class names of a level file that are too long to spell out, and those that mean decor.
namespace ClassNames {

constexpr std::string_view GROUND = "zub.game.editor.objects::GroundPather";
constexpr std::string_view PLANK = "zub.game.editor.objects::DynamicPather";
constexpr std::string_view LANDSCAPE = "zub.game.editor.objects::LandscapeShaper";

constexpr std::array<std::string_view, 8> DECOR_PREFIXES{"dec_", "wild_", "city_", "cem_",
                                                         "des_", "mars_", "ice_",  "water_"};

}  // namespace ClassNames
