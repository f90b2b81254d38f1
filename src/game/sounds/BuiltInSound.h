#pragma once

#include <memory>

class Sound;

/// A sound that is built into the program rather than read from its folder: the engines and the
/// coins of a race, which play whatever the folder holds.
struct BuiltInSound {
    const char* file;  ///< The embedded file that holds it.

    std::shared_ptr<Sound> decode() const;
};

inline constexpr BuiltInSound Engine0Sound{"engine0.mp3"};
inline constexpr BuiltInSound Engine1Sound{"engine1.mp3"};
inline constexpr BuiltInSound CoinsSnd{"coins.mp3"};
