#pragma once

#include <memory>
#include <string>

#include "game/data/car/CarUpgrades.h"
#include "utils/save/SaveLocalUtil.h"

struct CarParams;
struct LevelData;
struct LevelMissionsVO;

/// The selections of the current run, which the screens hand to each other.
class GameData {
public:
    /// Opens the general store and reads the highest unlocked level.
    static void init(const std::string& storeName);

    /// `currentCarId` and `currentMapId` as whole numbers; 0 while unset.
    static int carNumber();
    static int mapNumber();

    /// The kind of the current map. Only an ordinary level has missions and a saved record.
    static bool isQuickRace();
    static bool isBonusLevel();
    static bool isOrdinaryLevel() { return !isQuickRace() && !isBonusLevel(); }

    static inline std::unique_ptr<SaveLocalUtil> saves;
    /// The highest unlocked level; one beyond the last once that is won.
    static inline int maxLevelId = 1;
    static inline std::string currentCarId;
    /// "1" to "30", "-1" for a quick race, "0" for an edited level.
    static inline std::string currentMapId;
    static inline std::shared_ptr<LevelData> currentLevelData;
    static inline std::shared_ptr<CarParams> currentCarParams;
    static inline CarUpgrades currentUpgrades;
    static inline std::shared_ptr<LevelMissionsVO> currentMissions;
    /// While a race restarts, loaders and builders reuse what is built.
    static inline bool restarting = false;
    static inline int themeId = 0;
    static constexpr int NO_HINT = -1;
    /// The tutorial hint that the garage shows next, or `NO_HINT`.
    static inline int reqHint = NO_HINT;
    /// The numbers of the last two quick-race maps.
    static inline int prevQuickId = -1;
    static inline int prevPrevQuickId = -1;
};
