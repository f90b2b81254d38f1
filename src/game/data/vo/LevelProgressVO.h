#pragma once

#include <optional>

/// What the player has achieved on one level.
struct LevelProgressVO {
    bool pr = false;        ///< The primary mission was won.
    bool sc = false;        ///< The secondary mission was won.
    std::optional<int> bp;  ///< The best finishing place.

    bool operator==(const LevelProgressVO&) const = default;
};
