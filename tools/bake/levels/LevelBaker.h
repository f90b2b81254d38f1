#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/formats/Value.h"

namespace bake {

constexpr int CAR_COUNT = 15;

/// Faster than any car goes, fully upgraded and boosting: the quickest reach 2250 px/s.
constexpr double TOP_SPEED = 2400;

/// One start point of a fixed bot: the cars that may stand there, and how quick they are.
struct BotEntry {
    std::vector<int> ids;
    std::optional<double> speed;  ///< The top speed, in place of the car's own.
    double strength = 1;          ///< A factor on speed and torque.
};

/// What a level's source describes.
struct BakedLevel {
    Value level;     ///< The level file.
    Value missions;  ///< The mission record.
    std::vector<BotEntry> bots;
};

/// Reads a source in the language of docs/levels.md. `themes` is the folder of the theme files.
BakedLevel bakeLevel(std::string_view source, const std::string& fileName,
                     const std::filesystem::path& themes);

/// A car file turned into a bot's.
Value bakeBot(Value car, const BotEntry& entry);

}  // namespace bake
