#pragma once

#include <string>
#include <string_view>

#include "game/race/creator/LevelRecords.h"
#include "game/race/creator/LevelSettings.h"

/// A level file: its settings and its records in the order in which they are built.
struct LevelData {
    using Layer = std::vector<LevelRecord>;

    /// Reads the JSON text; a malformed one throws a ContentError that names file and record.
    static LevelData parse(std::string_view text, const std::string& fileName);

    /// Every record of one kind, in build order.
    template <class Record>
    std::vector<const Record*> all() const {
        std::vector<const Record*> found;
        for (const auto& layer : layers) {
            if (!layer) continue;
            for (const LevelRecord& record : *layer) {
                if (const auto* match = std::get_if<Record>(&record)) found.push_back(match);
            }
        }
        return found;
    }

    int id = 0;            ///< Set by whoever loads the file: 1 to 30, or -1 for a quick race.
    std::string fileName;  ///< The file it was read from, which names what its builders refuse.
    LevelSettings settings;
    std::vector<std::optional<Layer>> layers;
};
