#pragma once

#include <array>
#include <memory>

#include "game/GameConfig.h"
#include "game/data/vo/LevelMissionsVO.h"
#include "game/data/vo/TaskTextVO.h"

class Value;

/// The kinds of mission with their texts, and the levels' missions during one visit of the garage
/// and the level map.
class Missions {
public:
    // Primary types.
    static constexpr int PLACE = 1;
    static constexpr int TIME = 2;
    // Secondary types.
    static constexpr int BACK_FLIP = 1;
    static constexpr int FRONT_FLIP = 2;
    static constexpr int FLIP = 3;
    static constexpr int DOUBLE_FLIP = 4;
    static constexpr int TRIPLE_FLIP = 5;
    static constexpr int MEGA_FLIP = 6;
    static constexpr int DESTROY_SNOWMAN = 7;
    static constexpr int COMBO = 8;
    static constexpr int AIR_TIME = 9;
    static constexpr int BOOST_TIME = 10;
    static constexpr int HIDDEN = 11;
    static constexpr int COIN = 12;

    /// By type code.
    struct Texts {
        std::map<int, TaskTextVO> primary;
        std::map<int, TaskTextVO> secondary;
    };

    /// What a mission to destroy things asks for on one theme.
    struct DestroyTarget {
        int theme;
        int propType;
        const char* name;
    };

    Missions();

    /// Reads "data/missions_text.xml"; only the first call acts.
    static void parseTextsXML(const XmlElement& root);
    /// The mission's sentence with its numbers filled in; empty while there is no text for it.
    static std::string describe(const MissionVO& mission, int theme);
    /// Null for any other mission, and on a theme without such props.
    static const DestroyTarget* destroyTarget(const MissionVO& mission, int theme);

    /// Builds a level's entry in `current` from its mission record; missions that the player has
    /// won are not active. Throws a ContentError if the record is no object.
    static void parseItem(int levelId, const Value& record);

    /// Scales the quick race's prizes to the car.
    void generatePlacePrizes(int skinId);

    static inline std::unique_ptr<Missions> current;
    static inline std::optional<Texts> texts;

    /// By level id; null until the level's record has been read.
    std::array<std::shared_ptr<LevelMissionsVO>, GameConfig::LEVELS_COUNT + 1> items;
    std::shared_ptr<LevelMissionsVO> quickMissions = std::make_shared<LevelMissionsVO>();
};
