/*
 * Keeps the player's money, cars, boosters and level progress in memory and copies changes to the
 * save stores. The constructor reads money, boosters and cars once; level progress is read from
 * its store on demand. Purchases follow one pattern: check the funds, change and save the goods,
 * then let pay take the price. Money is held to the range of int through Amounts, and the flush
 * flag tells a store whether to write at once.
 */
#include "game/data/Inventory.h"

#include "engine/app/Log.h"
#include "engine/formats/Xml.h"
#include "game/data/Amounts.h"
#include "game/data/car/CarData.h"
#include "game/data/car/CarsData.h"
#include "game/data/vo/InAppVO.h"

Inventory& Inventory::instance() {
    static Inventory inventory;
    return inventory;
}

Inventory::Inventory() {
    const Value stock = itemsSave.getValue(BOOSTERS);
    for (int id = 0; id < Boosters::COUNT; ++id) {
        // A missing, unreadable or negative count becomes 0.
        boosters[id] = std::max(0, stock[std::to_string(id)].integer().value_or(0));
    }
    if (stock.isNull()) saveBoosters(false);

    bucks = moneySave.getInt(BUCKS, 0);
    bucksEearned = moneySave.getInt(BUCKS_EARND, 0);
    diamonds = moneySave.getInt(DIAMONDS, 0);

    const Value records = carsSave.getValue(CARS_INVENTORY);
    for (const auto& [key, record] : records.members()) {
        // Records whose key is no car id are skipped, and so drop out of the store at the next
        // saveCars.
        if (const auto id = CarsData::carId(key)) cars[*id] = CarInventory::fromRecord(*id, record);
    }
}

void Inventory::addMoney(int amount, bool inBucks, bool flush) {
    if (inBucks) {
        // The sum stops at the largest int instead of overflowing. The earned total grows here
        // only, as buyMoney leaves it alone.
        bucksEearned = Amounts::sum(bucksEearned, amount);
        bucks = Amounts::sum(bucks, amount);
    } else {
        diamonds = Amounts::sum(diamonds, amount);
    }
    saveMoney(flush);
}

bool Inventory::buyMoney(const InAppVO& vo, bool flush) {
    // A price that is not a number becomes -1 and is refused below; 4.9 counts as 4. It stays a
    // double until it is known not to exceed the diamonds, so the cast to int fits.
    const double price = std::trunc(Xml::toNumber(vo.price).value_or(-1));
    if (vo.priceType != InAppVO::PRICE_DIAMONDS || price < 0 || price > diamonds) return false;
    diamonds -= static_cast<int>(price);
    if (vo.type == InAppVO::BUCKS) bucks = Amounts::sum(bucks, vo.amount);
    saveMoney(flush);
    return true;
}

Inventory::Result Inventory::unlockCar(const CarData& carData, bool free) {
    if (owns(carData.id)) return SUCCESS;
    // Both currencies are checked before anything changes. Diamonds come first, so a player short
    // of both is told about diamonds.
    if (!free && diamonds < carData.diamonds) return REQ_DIAMONDS;
    if (!free && bucks < carData.price) return REQ_BUCKS;
    // Creates the record if there is none; an existing record that is not owned keeps its
    // upgrades.
    CarInventory& car = cars[carData.id];
    car.id = carData.id;
    car.owned = true;
    saveCars();
    if (!free) pay(carData.price, carData.diamonds);
    return SUCCESS;
}

Inventory::Result Inventory::unlockUpgrade(const CarData& carData, int upgId) {
    if (!owns(carData.id)) {
        Log::debug("Inventory::unlockUpgrade>>WTF car is still locked");
        return OWNED;
    }
    const CarData::Upgrade& upgrade = carData.upgrades.at(upgId);
    // A reference into the car's record, so raising it below changes what saveCars writes. The car
    // exists here, because owns has just found it.
    int& level = cars[carData.id].upgrades.level(upgId);
    if (level >= upgrade.count) {
        Log::debug("Inventory::unlockUpgrade>>already max grade");
        return OWNED;
    }
    Log::debug("Inventory::unlockUpgrade>>", CarsData::UPGRADES_KEYS[upgId], upgrade.price, bucks);
    if (bucks < upgrade.price) return REQ_BUCKS;
    ++level;
    saveCars();
    pay(upgrade.price, 0);
    return SUCCESS;
}

void Inventory::saveCars(bool flush) {
    Value records = Value::object();
    for (const auto& [id, car] : cars) records.set(std::to_string(id), car.toRecord());
    carsSave.saveValue(CARS_INVENTORY, records, flush);
}

void Inventory::fitCarsTo(const std::vector<CarData>& catalogue) {
    for (auto& [id, car] : cars) {
        for (int upgId = 0; upgId < CarUpgrades::COUNT; ++upgId) {
            int& level = car.upgrades.level(upgId);
            // Lowers a stored level that exceeds the catalogue: level 7 with a count of 5 becomes
            // 5. The catalogue is indexed by car id, and at throws for a car that it lacks.
            level = std::min(level, catalogue.at(id).upgrades[upgId].count);
        }
    }
    // Returns early without saving if car 1 is already owned; lowered levels then reach the store
    // with the next saveCars.
    unlockCar(catalogue.at(1), true);
}

bool Inventory::owns(int carId) const {
    const auto found = cars.find(carId);
    return found != cars.end() && found->second.owned;
}

CarUpgrades Inventory::upgradesOf(int carId) const {
    const auto found = cars.find(carId);
    return found != cars.end() ? found->second.upgrades : CarUpgrades{};
}

int Inventory::selectedCar(int fallback) const {
    const auto id = CarsData::carId(carsSave.getValue(CURRENT_CAR));
    // The stored choice counts only while the car is owned, so the fallback also covers a record
    // that has since been lost.
    return id && owns(*id) ? *id : fallback;
}

void Inventory::selectCar(int carId) {
    carsSave.saveValue(CURRENT_CAR, std::to_string(carId), false);
}

bool Inventory::addBooster(int id, bool buy) {
    Log::debug("Inventory::buyBoost>>TRY to buy boost", id);
    const int price = Boosters::PRICES.at(id);
    if (buy && diamonds < price) return false;
    boosters[id] = Amounts::sum(boosters[id], 1);
    saveBoosters(true);
    // A booster given for free skips both the price check above and the payment.
    if (buy) pay(0, price);
    return true;
}

bool Inventory::useBooster(int id, bool testMode) {
    if (testMode) {
        Log::debug("Inventory::useBooster>>use item in test mode");
    } else if (boosters.at(id) > 0) {
        Log::debug("Inventory::useBooster>>SUCCESS use item");
        --boosters[id];
        saveBoosters(false);
    } else {
        Log::debug("Inventory::useBooster>>NO items to use");
        return false;
    }
    // Reached in test mode too, where the stock stays as it was. With an empty stock the function
    // has already returned, so the flag is not set.
    Boosters::current.at(id) = true;
    return true;
}

LevelProgressVO Inventory::levelProgress(int levelId) const {
    const Value record = missionsSave.getValue(std::to_string(levelId));
    LevelProgressVO progress{record["pr"] == Value(true), record["sc"] == Value(true)};
    // A place below 1 is treated as no result, and bp stays unset.
    if (const int place = record["bp"].integer().value_or(0); place >= 1) progress.bp = place;
    return progress;
}

void Inventory::saveLevelProgress(int levelId, const LevelProgressVO& progress) {
    Value record = Value::object();
    // Only true flags are written, since levelProgress reads an absent one as false.
    if (progress.pr) record.set("pr", true);
    if (progress.sc) record.set("sc", true);
    if (progress.bp) record.set("bp", *progress.bp);
    missionsSave.saveValue(std::to_string(levelId), record, false);
}

void Inventory::pay(int inBucks, int inDiamonds) {
    // There is no check here: callers must have compared the price with the balance first, or it
    // would go negative.
    bucks -= inBucks;
    diamonds -= inDiamonds;
    saveMoney(true);
}

void Inventory::saveMoney(bool flush) {
    moneySave.saveValue(BUCKS_EARND, bucksEearned, false);
    moneySave.saveValue(BUCKS, bucks, false);
    // Only the last of the three values carries the flush, so one write covers them together.
    moneySave.saveValue(DIAMONDS, diamonds, flush);
}

void Inventory::saveBoosters(bool flush) {
    Value stock;
    for (int id = 0; id < Boosters::COUNT; ++id) stock.set(std::to_string(id), boosters[id]);
    itemsSave.saveValue(BOOSTERS, stock, flush);
}
