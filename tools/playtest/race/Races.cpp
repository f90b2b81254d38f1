/*
 * Sets up a race in the real game, plays it and reports how it went. choose() writes the car, map
 * and missions into the game's global data and begins the loading, start() waits for the loader
 * and taps it, and drive() runs frames with the automatic driver or with no buttons held. They
 * must be called in that order on a booted game, and play() does so after booting it. The outcome
 * is gathered from the car, the race values and the missions as they stand at the end.
 */
#include "playtest/race/Races.h"

#include <stdexcept>

#include "engine/app/AppFolder.h"
#include "engine/formats/Amf3.h"
#include "engine/formats/Xml.h"
#include "game/GameData.h"
#include "game/GameManager.h"
#include "game/data/Inventory.h"
#include "game/data/Missions.h"
#include "game/data/car/CarCatalogue.h"
#include "game/gui/loader/LevelLoaderRendo.h"
#include "game/race/RaceValues.h"
#include "game/race/car/RaceCars.h"
#include "game/sounds/MenuSounds.h"
#include "game/states/RaceState.h"
#include "playtest/race/AutoDriver.h"

namespace {

constexpr double LOADING_PATIENCE = 120;

// Replaces whatever record the inventory had for this car, so earlier upgrades do not leak into
// the race. The share is cut to a whole level: half of 5 levels is 2.
void giveCar(const RacePlan& plan) {
    const std::vector<CarData> catalogue = Races::readCatalogue();
    CarInventory& record = Inventory::instance().cars[plan.car];
    record = {.id = plan.car, .owned = true, .upgrades = {}};
    for (int id = 0; id < CarUpgrades::COUNT; ++id) {
        const int count = catalogue.at(plan.car).upgrades[id].count;
        record.upgrades.level(id) = static_cast<int>(plan.upgrades * count);
    }
    GameData::currentCarId = std::to_string(plan.car);
}

// Needs GameData::currentMapId to be set, since isQuickRace() and mapNumber() are not given the
// plan. Quick races get generated missions, and levels read theirs from the map's own file.
std::shared_ptr<LevelMissionsVO> missionsOf(const RacePlan& plan) {
    if (GameData::isQuickRace()) {
        Missions missions;
        missions.generatePlacePrizes(plan.car);
        return missions.quickMissions;
    }
    const std::string path = "maps/" + plan.map + ".mis";
    Missions::parseItem(GameData::mapNumber(), Amf3::read(AppFolder::read(path), path));
    return Missions::current->items.at(GameData::mapNumber());
}

bool won(const std::optional<MissionVO>& mission) {
    // A mission that is no longer active counts as won, and a missing one as not won.
    return mission && !mission->active;
}

}  // namespace

// The x is left out; it serves callers in the code, not the printed line.
Value RaceOutcome::toValue() const {
    return Value::object({{"level", level},
                          {"car", car},
                          {"finished", finished},
                          {"time", std::round(time * 100) / 100},
                          {"place", place},
                          {"coins", coins},
                          {"money", money},
                          {"flips", flips},
                          {"hits", hits},
                          {"primary", primary},
                          {"secondary", secondary}});
}

std::vector<CarData> Races::readCatalogue() {
    const char* file = CarCatalogue::FILE_NAME;
    return CarCatalogue::parse(Xml::parse(AppFolder::readText(file), file));
}

void Races::choose(Player& game, const RacePlan& plan) {
    GameData::restarting = false;
    game.manager().stopCurrentState();
    MenuSounds::instance().release();
    giveCar(plan);
    // Every quick race shares one id, while the file to load below still comes from the plan, such
    // as "smart2/5".
    GameData::currentMapId = plan.map.starts_with("smart") ? GameConfig::QUICK_RACE : plan.map;
    GameData::currentMissions = missionsOf(plan);
    game.manager().loadCarAndLevel("maps/" + plan.map + ".vkx");
}

void Races::start(Player& game) {
    if (!game.waitUntil([&] { return game.findText("Tap to start race"); }, LOADING_PATIENCE)) {
        throw std::runtime_error("The race does not load");
    }
    // The text waited for above is the sign that the loader is up and can be tapped.
    game.tap(*LevelLoaderRendo::current);
}

RaceOutcome Races::drive(Player& game, const RacePlan& plan, const std::function<bool()>& stop) {
    const RaceState& race = *game.manager().raceState;
    const PlayerCar& car = *RaceCars::instance().car;
    Thumbs thumbs(game);
    std::optional<AutoDriver> driver;
    // The notes are read here, so a note with an unknown word throws before the first frame.
    if (plan.driver == RacePlan::Driver::Auto) driver.emplace(DrivingNotes(plan.map));

    // A race that stays paused never uses up its own time.
    const double deadline = game.backend.runTimeSeconds() + 2 * TIME_ALLOWED;
    while (!car.finished && race.time() < TIME_ALLOWED &&
           game.backend.runTimeSeconds() < deadline) {
        // When a hint was answered, both the decision and the frame are skipped. The driver's
        // timers thus stay in step with the frames run here.
        if (!thumbs.answerHint()) {
            if (driver) thumbs.hold(driver->decide());
            game.frames(1);
        }
        // An empty function must not be called, as std::function would throw.
        if (stop && stop()) break;
    }
    // Lets go of the buttons, so that none stays held for whatever the caller does next.
    thumbs.hold({});

    return {.level = plan.map,
            .car = GameData::carNumber(),
            .finished = car.finished,
            .time = race.time(),
            .place = car.position,
            .coins = RaceValues::currentCoin,
            .money = RaceValues::currentMoney,
            .flips = car.stats->flip,
            .hits = RaceValues::kill,
            .primary = won(GameData::currentMissions->mission1),
            .secondary = won(GameData::currentMissions->mission2),
            .x = car.x};
}

RaceOutcome Races::play(Player& game, const RacePlan& plan, const std::function<bool()>& stop) {
    game.boot();
    choose(game, plan);
    start(game);
    return drive(game, plan, stop);
}
