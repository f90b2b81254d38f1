/*
 * Plays one day of the campaign: it shops, picks a race and drives it, until the schedule, the
 * defeats or the goal end the day. Levels won are derived from the game's own progress after each
 * race, and money is read live from the inventory.
 */
#include "playtest/campaign/CampaignDay.h"

#include <cstdio>
#include <stdexcept>

#include "game/GameConfig.h"
#include "game/GameData.h"
#include "game/data/Inventory.h"
#include "game/data/car/CarsData.h"
#include "game/gui/levelmap/BonusWait.h"

namespace {

constexpr int LEVELS_A_DAY = 5;
constexpr int DEFEATS_A_DAY = 4;

bool bonusRaceOpen() {
    for (int id = 1; id <= GameData::maxLevelId; ++id) {
        if (GameConfig::isBonus(id) && !BonusWait::left(id)) return true;
    }
    return false;
}

}  // namespace

CampaignDay::CampaignDay(Player& game, Tally before, int goal)
    : screens(game), tally(before), goal(goal), catalogue(Races::readCatalogue()) {
    // The tally arrives with the number of finished days, so the first day becomes 1.
    ++tally.day;
}

CampaignDay::Tally CampaignDay::play() {
    const bool firstEver = screens.enter();
    // The highest open level is one above the levels won: 1 on empty saves, 6 after five wins.
    if (GameData::maxLevelId != tally.levelsWon + 1) {
        throw std::runtime_error("The saves have lost the player's progress");
    }
    if (firstEver) race();

    bool needsMoney = false;
    while (playsOn()) {
        shop();
        // A lost level leads to one race for money, provided an upgrade is left to buy.
        const bool earns = needsMoney && nextUpgrade();
        screens.chooseRace(!earns ? "race_btn" : bonusRaceOpen() ? "bonus_btn" : "quick_btn");
        const int levelsBefore = tally.levelsWon;
        race();
        // Traced from a loss: `needsMoney` is set and `defeats` is 1. The money race clears the
        // first and leaves the second, so the level is tried again; winning it resets `defeats` to
        // 0.
        needsMoney = !earns && tally.levelsWon == levelsBefore;
        if (!earns) defeats = needsMoney ? defeats + 1 : 0;
    }
    return tally;
}

bool CampaignDay::playsOn() const {
    if (tally.levelsWon >= goal || tally.races >= MOST_RACES) return false;
    // On day 3 the schedule is met at 15 levels. The last day ignores both schedule and defeats,
    // and stops only at the goal or the limit of races.
    const bool onSchedule = tally.levelsWon >= tally.day * LEVELS_A_DAY;
    return tally.day == LAST_DAY || (!onSchedule && defeats < DEFEATS_A_DAY);
}

void CampaignDay::race() {
    const Inventory& inventory = Inventory::instance();
    const int bucksBefore = inventory.bucks;
    const RaceOutcome outcome = screens.race();
    // Compared before the next line brings the tally up to date, after which the two would always
    // agree.
    const bool advanced = GameData::maxLevelId > tally.levelsWon + 1;
    tally.levelsWon = GameData::maxLevelId - 1;

    const CarUpgrades has = inventory.upgradesOf(outcome.car);
    std::printf(
        "day %d race %2d: map %-8s car %d (%d %d %d %d), place %d in %4.1f s, %-4s +%-5d -> %5d "
        "bucks, %3d diamonds\n",
        tally.day, ++tally.races, outcome.level.c_str(), outcome.car, has.engine, has.wheel,
        has.boost, has.handling, outcome.place, outcome.time, advanced ? "won," : "",
        inventory.bucks - bucksBefore, inventory.bucks, inventory.diamonds);
}

void CampaignDay::shop() {
    const Inventory& inventory = Inventory::instance();
    // Too few diamonds for the next car still allows upgrades, but too few bucks ends the
    // shopping, so that upgrades do not eat the savings.
    while (GameData::carNumber() < CarsData::CARS_COUNT) {
        const CarData& next = catalogue[GameData::carNumber() + 1];
        if (next.diamonds > inventory.diamonds) break;
        if (next.price > inventory.bucks) return;  // saves up for it
        screens.buyCar(next.id);
    }
    while (const auto id = nextUpgrade()) {
        if (catalogue[GameData::carNumber()].upgrades[*id].price > inventory.bucks) return;
        screens.buyUpgrade(*id);
    }
}

std::optional<int> CampaignDay::nextUpgrade() const {
    const CarData& car = catalogue[GameData::carNumber()];
    const CarUpgrades has = Inventory::instance().upgradesOf(car.id);
    // The order is the priority: the engine is filled to its last level before boost is
    // considered.
    for (const int id :
         {CarUpgrades::ENGINE, CarUpgrades::BOOST, CarUpgrades::HANDLING, CarUpgrades::WHEEL}) {
        if (has.level(id) < car.upgrades[id].count) return id;
    }
    return std::nullopt;
}
