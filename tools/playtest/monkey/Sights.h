#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

class DisplayObject;
class Player;

/// The screens and windows that a player can come upon, by a name each; a set of them is a mask of
/// bits in this order.
namespace Sights {

inline constexpr const char* NAMES[] = {
    "menu",         "options",       "credits",
    "daily prize",  "free boxes",    "garage",
    "shop",         "money",         "booster question",
    "car unlocked", "advert bonus",  "garage hint",
    "message",      "level map",     "pre-race",
    "race",         "race boosters", "race booster question",
    "race hint",    "pause",         "results",
};
inline constexpr int COUNT = std::size(NAMES);

using Mask = std::uint64_t;

/// The sight of that name; a name not in the list throws.
Mask bit(std::string_view name);

/// What the game shows now: its screen and the windows over it.
Mask seen(Player& game);

/// Whether a player could see the object: it and all above it are visible and not faded out.
bool showing(const DisplayObject& object);

/// The names, with commas between.
std::string list(Mask sights);

/// The sights of the list that the mask lacks.
Mask missing(Mask sights);

}  // namespace Sights
