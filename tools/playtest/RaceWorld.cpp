/*
 * Sets up a race straight from a map and car records, then steps it by hand. Opening a world
 * publishes the map, the player's car and the theme in the static fields of GameData and
 * GFXStorage, and building reads the level back from there, so these are written first. A fresh
 * opening and a restart both go through the same build, which runs frames until the level is
 * complete, creates the cars at its start points and starts the loop. The cars, physics and view
 * are shared instances too, so two worlds would not be independent.
 */
#include "playtest/RaceWorld.h"

#include <algorithm>

#include "engine/app/AppFolder.h"
#include "engine/assets/AssetManager.h"
#include "engine/formats/Amf3.h"
#include "engine/formats/Json.h"
#include "game/GameConfig.h"
#include "game/GameData.h"
#include "game/TuningFile.h"
#include "game/data/car/CarsData.h"
#include "game/gfx/data/GFXStorage.h"
#include "game/race/RaceValues.h"
#include "game/race/car/PlayerController.h"
#include "game/race/creator/CarCreator.h"
#include "game/race/creator/LevelCreator.h"
#include "game/race/physics/RacePhysics.h"
#include "game/race/view/RaceViewRendo.h"
#include "game/states/RaceState.h"

namespace {

constexpr double PATIENCE = 120;  // simulated seconds for a load or a build

Value readRecord(const std::string& name) {
    return Amf3::read(GFXStorage::getByteArray(name), name);
}

}  // namespace

RaceWorld::RaceWorld(Simulator& sim) : sim(sim) {
    TuningFile::load();
    if (!RaceViewCurrent::current) RaceViewCurrent::current = std::make_shared<RaceViewRendo>();
}

RaceWorld::~RaceWorld() {
    close();
}

CarParams RaceWorld::readCar(const std::string& path) {
    CarParams params;
    params.setData(Json::parse(AppFolder::readText(path), path), path);
    return params;
}

void RaceWorld::openMap(const std::string& name, const CarParams& player) {
    const std::string path = "maps/" + name + ".vkx";
    LevelData map = LevelData::parse(AppFolder::readText(path), path);
    // A name such as "smart2/5" gets the id -1, since it has no leading number for `stoi` to read;
    // "12" becomes 12.
    map.id = name.starts_with("smart") ? -1 : std::stoi(name);
    const bool smart = map.id < 0 || map.settings.smartBot;
    std::vector<CarParams> bots;
    for (const BotStartRecord* point : map.all<BotStartRecord>()) {
        // The file number for a smart bot is the count of bots read so far plus 2: the first start
        // point takes "bots/smart/2", the second "bots/smart/3". Other maps name the bot in the
        // start point, and `at` throws if that lists none.
        bots.push_back(readCar(smart ? "bots/smart/" + std::to_string(bots.size() + 2)
                                     : "bots/" + name + "/" + point->ids.at(0)));
    }
    open(std::move(map), player, std::move(bots));
}

void RaceWorld::open(LevelData map, const CarParams& player, std::vector<CarParams> bots) {
    // The previous world is cleared before the fields below are overwritten, while they still
    // describe it.
    close();
    GameData::themeId = GFXStorage::themeId = map.settings.theme;
    GameData::currentMapId = std::to_string(map.id);
    GameData::currentCarId = std::to_string(player.skinId);
    GameData::currentCarParams = std::make_shared<CarParams>(player);
    // The map is moved from here on, so its theme and id have to be read above.
    GameData::currentLevelData = std::make_shared<LevelData>(std::move(map));
    loadArt(GameData::themeId);
    // Set before the build, so that closing also clears a world whose build threw halfway.
    isOpen = true;
    build(std::move(bots));
}

void RaceWorld::loadArt(int theme) {
    constexpr int NIGHT_CITY = 1, DAY_CITY = 2;
    // The second theme loads the first one completely beforehand, so its own pivots win where both
    // name the same picture.
    if (theme == DAY_CITY) loadArt(NIGHT_CITY);
    const std::string group = "theme" + std::to_string(theme);
    AssetManager& assets = GFXStorage::getAssetManager();
    assets.enqueue(GameConfig::artPath(group));
    for (const char* common : {"art", "explode0", "cars"}) {
        if (!assets.getTextureAtlas(common)) assets.enqueue(GameConfig::artPath(common));
    }
    assets.load({});
    sim.waitUntil([&] { return !assets.isLoading(); }, PATIENCE);

    for (const std::string& name : std::vector<std::string>{group, "art", "decor", "explode0"}) {
        // Groups without a record are skipped. Later groups overwrite the pivots of earlier ones.
        if (!assets.getByteArray(name)) continue;
        const Value record = readRecord(name);
        for (const auto& [picture, pivot] : record["pivots"].members()) {
            GFXStorage::pivots[picture] = pointFromRecord(pivot, name);
        }
    }
    CarsData::readPivots(readRecord("cars"), "cars");
    CarsData::readGeometry(readRecord("all_cars"), "all_cars");
}

void RaceWorld::restart() {
    // The level is still in GameData from the opening. The flag stays up for the whole build, and
    // the cars are created from an empty list of bots.
    GameData::restarting = true;
    build({});
    GameData::restarting = false;
}

void RaceWorld::build(std::vector<CarParams> bots) {
    RaceValues::totalCoins = RaceValues::totalMoney = 0;
    RaceValues::hideTilt = RaceValues::hideJump = false;
    PlayerController::releaseAll();
    startPoints = {};
    bool built = false;
    LevelCreator creator;
    // Connected before parsing, so that a level completed within `parse` itself is noticed too;
    // the loop below then runs no frames and `buildFrames` is 0.
    creator.completeSignal.addOnce([&built] { built = true; });
    creator.parse(GameData::currentLevelData, startPoints);
    for (buildFrames = 0; !built; ++buildFrames) sim.frames(1);
    CarCreator::instance().createAllCars(startPoints, std::move(bots));
    start();
}

void RaceWorld::start() {
    time = 0;
    hints.clear();
    itemHits.clear();
    loop.start(car());
    loop.itemHitCallback = {this, [this](int id) { itemHits.push_back(id); }};
    RacePhysics::instance().hintCallback = {this, [this](int id) { hints.push_back(id); }};
    view().setup();
    view().setParent(sim.stage());
    RaceCars::instance().setDrive(true);
}

void RaceWorld::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The race moves first and the display frame follows, so each frame comes after the step
        // that it belongs to.
        time += GameConfig::frameTime;
        loop.step(GameConfig::frameTime, true);
        sim.frames(1);
    }
}

void RaceWorld::run(double seconds) {
    // Rounds to the nearest whole frame, so a quotient such as 29.9999 gives 30 steps and not 29.
    step(static_cast<int>(std::lround(seconds / GameConfig::frameTime)));
}

bool RaceWorld::runUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first step and again after the last, ahead of the clock.
    // One that already holds therefore costs no frames, even with `seconds` at 0.
    for (const double end = time + seconds; !condition(); step()) {
        if (time >= end) return false;
    }
    return true;
}

void RaceWorld::close() {
    // The flag drops as it is read, so the destructor does nothing after an explicit close.
    if (std::exchange(isOpen, false)) RaceState::clearWorld();
}

bool RaceWorld::allFinished() const {
    const RaceCars& cars = RaceCars::instance();
    // Only the first `botsCount` entries count as rivals. With none, the range is empty and the
    // player's finish alone decides.
    return car().finished && std::all_of(cars.bots.begin(), cars.bots.begin() + cars.botsCount,
                                         [](const auto& rival) { return rival->finished; });
}

RaceViewRendo& RaceWorld::view() const {
    // The cast is unchecked: a view that was current before the constructor ran must be of this
    // type as well.
    return static_cast<RaceViewRendo&>(*RaceViewCurrent::current);
}

const LevelData& RaceWorld::level() const {
    return *GameData::currentLevelData;
}
