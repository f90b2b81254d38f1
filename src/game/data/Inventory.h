#pragma once

#include <array>
#include <map>
#include <vector>

#include "game/data/Boosters.h"
#include "game/data/car/CarInventory.h"
#include "game/data/vo/LevelProgressVO.h"
#include "utils/save/SaveLocalUtil.h"

struct CarData;
struct InAppVO;

/// What the player owns, and the purchases. The fields mirror five save stores; a purchase that
/// cannot be paid changes nothing.
class Inventory {
public:
    enum Result : unsigned {
        SUCCESS = 0,
        REQ_BUCKS = 1,
        REQ_DIAMONDS = 2,
        OWNED = 3,  ///< The car is not owned, or the upgrade is at its highest level.
    };

    static constexpr const char* MISSIONS_SAVE = "missionstq_store_i";
    static constexpr const char* QUESTS_SAVE = "queststq_store_i";
    static constexpr const char* ITEMS_SAVE = "itemstq_store_i";
    static constexpr const char* MONEY_SAVE = "moneytq_store_i";
    static constexpr const char* CARS_SAVE = "carstq_store_i";

    static constexpr const char* BOOSTERS = "bs";
    static constexpr const char* BUCKS_EARND = "bce";
    static constexpr const char* BUCKS = "bc";
    static constexpr const char* DIAMONDS = "dm";
    /// Two Cyrillic letters es, which only look like the Latin c.
    static constexpr const char* CURRENT_CAR = "\u0441_\u0441";
    static constexpr const char* CARS_INVENTORY = "c_i";

    static Inventory& instance();

    /// Opens the stores.
    Inventory();

    /// Credits bucks, which then count as earned, or diamonds.
    void addMoney(int amount, bool inBucks, bool flush = true);
    /// Exchanges diamonds for an offer; false if it is not paid in diamonds or too dear.
    bool buyMoney(const InAppVO& vo, bool flush = true);

    Result unlockCar(const CarData& carData, bool free = false);
    Result unlockUpgrade(const CarData& carData, int upgId);
    void saveCars(bool flush = true);
    /// Makes car 1 owned, and holds all upgrade levels to what the catalogue offers.
    void fitCarsTo(const std::vector<CarData>& catalogue);

    bool owns(int carId) const;
    /// All zero for a car without a record.
    CarUpgrades upgradesOf(int carId) const;

    /// The car stored by `selectCar`, or `fallback` unless that is an owned car.
    int selectedCar(int fallback) const;
    /// Does not write the store.
    void selectCar(int carId);

    bool addBooster(int id, bool buy = true);
    /// Takes a booster for the coming race; in test mode none is needed.
    bool useBooster(int id, bool testMode);

    LevelProgressVO levelProgress(int levelId) const;
    /// Does not write the store.
    void saveLevelProgress(int levelId, const LevelProgressVO& progress);

    int bucks = 0;
    int bucksEearned = 0;  ///< All bucks ever credited, bought ones aside.
    int diamonds = 0;
    std::array<int, Boosters::COUNT> boosters{};  ///< The stock, by booster id.
    std::map<int, CarInventory> cars;

    SaveLocalUtil missionsSave{MISSIONS_SAVE};
    SaveLocalUtil questsSave{QUESTS_SAVE};
    SaveLocalUtil itemsSave{ITEMS_SAVE};
    SaveLocalUtil moneySave{MONEY_SAVE};
    SaveLocalUtil carsSave{CARS_SAVE};

private:
    void pay(int inBucks, int inDiamonds);
    void saveMoney(bool flush);
    void saveBoosters(bool flush);
};
