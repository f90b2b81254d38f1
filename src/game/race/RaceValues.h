#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

class CarStats;
class IActivatable;
class IAnimatable;
class IReseted;
class IUpdated;
class Juggler;
class ResetedObject;
struct ParticleOptions;

/// The blackboard of a race: its running values, and the registries through which the race
/// controller reaches every object. The lists may grow while they are walked: walk them by index.
class RaceValues {
public:
    /// A stretch of track from a "ZoneEnter" record on, with what is switched on inside it.
    struct Zone {
        double x = 0;
        double y = 0;
        std::vector<std::shared_ptr<IActivatable>> items;
    };

    static inline int totalCoins = 0;
    static inline int totalMoney = 0;
    static inline int currentCoin = 0;
    static inline int currentMoney = 0;
    static inline int kill = 0;
    static inline double coinMult = 1;
    static inline double startX = -1;
    static inline double finishX = -1;
    static inline double finishTime = 0;
    static inline CarStats* carStats = nullptr;  ///< The player's car owns it.
    static inline double timeLimit = 0;          ///< Seconds; 0 for none.
    static inline int killPrize = 0;
    static inline int place = 0;
    static inline bool hideTilt = false;
    static inline bool hideJump = false;
    static inline std::shared_ptr<ParticleOptions> rocketOptions;

    static inline std::vector<std::shared_ptr<ResetedObject>> resetedObjects;
    static inline std::vector<std::shared_ptr<IUpdated>> updated;
    static inline std::vector<std::shared_ptr<IReseted>> reseted;
    static inline std::vector<std::shared_ptr<IAnimatable>> animatable;
    static inline std::vector<Zone> zones;
    static inline std::map<int, std::vector<std::shared_ptr<IActivatable>>> activatables;

    /// The race's own animation clock, which stands still while the race is paused.
    static Juggler& raceJugler();

    /// Registers an object under its toggle id.
    template <class Activatable>
    static void addActivatable(std::shared_ptr<Activatable> object) {
        const int id = object->id;
        activatables[id].push_back(std::move(object));
    }

    /// Registers an object for restarts, and under its toggle id unless that is negative.
    template <class Switchable>
    static void addSwitchable(const std::shared_ptr<Switchable>& object) {
        if (object->id >= 0) addActivatable(object);
        reseted.push_back(object);
    }

    /// What a toggle with this id switches in this race.
    static std::span<const std::shared_ptr<IActivatable>> activatablesOf(int id);

    /// One race step of everything in `updated`, then of everything in `animatable`.
    static void updateObjects(double step);

    /// Puts every object back to its start, for a restart.
    static void resetObjects();

    /// Frees every object, when the race is closed.
    static void clearObjects();
};
