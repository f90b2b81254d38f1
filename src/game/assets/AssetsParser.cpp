/*
 * Loads what a race needs in a chain of steps: the GUI, the theme with its sounds, the cars, and
 * then the bots. Each step queues its files and starts the next from the load's callback, so later
 * steps can rely on earlier ones. Records are merged into the shared tables of GFXStorage and
 * CarsData, while the bots go into the caller's list. One signal reports the GUI ready early and
 * another reports the end.
 */
#include "game/assets/AssetsParser.h"

#include "engine/app/AppFolder.h"
#include "engine/app/Log.h"
#include "engine/assets/AssetManager.h"
#include "engine/formats/Amf3.h"
#include "engine/formats/Json.h"
#include "game/GameData.h"
#include "game/assets/BotChoice.h"
#include "game/assets/SfxAssetsParser.h"
#include "game/data/Missions.h"
#include "game/data/car/CarParams.h"
#include "game/data/car/CarsData.h"
#include "game/gfx/data/GFXStorage.h"
#include "game/race/creator/LevelData.h"
#include "game/sounds/RaceSounds.h"
#include "net/SafeURLLoader.h"

namespace {

constexpr int CITY_BY_DAY = 2;  // draws on the atlas of the city at night

AssetManager& assets() {
    return GFXStorage::getAssetManager();
}

void enqueueArt(std::initializer_list<std::string> paths) {
    for (const std::string& path : paths) assets().enqueue(GameConfig::artPath(path));
}

Value takeRecord(const std::string& name) {
    Value record = Amf3::read(GFXStorage::getByteArray(name), name + ".data");
    // The raw bytes are dropped once decoded, so a record can be taken only once for each load.
    GFXStorage::removeByteArray(name);
    return record;
}

void mergePoints(const Value& points, const std::string& record, GFXStorage::Points& into) {
    for (const auto& [name, point] : points.members()) {
        // A name that is already in the table is overwritten, so the record merged last wins.
        into[name] = pointFromRecord(point, record + ".data");
    }
}

}  // namespace

bool AssetsParser::parse(std::shared_ptr<const LevelData> level, const CarParams& player,
                         std::vector<CarParams>& bots) {
    // On a restart everything is still in place. Both signals fire before this returns, so
    // listeners must be connected beforehand, and the list of bots is left as it is.
    if (GameData::restarting) {
        guiReadySignal.notify();
        completeSignal.notify();
        return true;
    }
    levelData = std::move(level);
    // Only a pointer is kept, so the caller's list must outlive the loading or dispose() must come
    // first.
    botList = &bots;
    botsIds = BotChoice::choose(*levelData, player.skinId);
    GFXStorage::init();
    loadGui();
    return false;
}

void AssetsParser::dispose() {
    // Comes first, so that a load still under way cannot call back into the cleared fields.
    cancelCallbacks();
    levelData = nullptr;
    botList = nullptr;
    guiReadySignal.removeAll();
    completeSignal.removeAll();
}

void AssetsParser::loadGui() {
    enqueueArt({"ingame_gui", "gui/gui_tile.png", "gui/gui_line.png"});
    assets().load({this, [this] {
                       const Value record = takeRecord("ingame_gui");
                       mergePoints(record["pivots"], "ingame_gui", GFXStorage::gui_pivots);
                       mergePoints(record["layout"], "ingame_gui", GFXStorage::gui_layout);
                       // Sent before the theme is queued, so the GUI can be shown while the rest
                       // loads.
                       guiReadySignal.notify();
                       loadTheme();
                   }});
}

void AssetsParser::loadTheme() {
    const int theme = levelData->settings.theme;
    GameData::themeId = GFXStorage::themeId = theme;
    std::string atlas = "theme" + std::to_string(theme);
    enqueueArt({atlas});
    // This theme queues its own folder and also the shared files of theme 1. Renaming `atlas`
    // makes the callback read its pivots from the theme1 record.
    if (theme == CITY_BY_DAY) {
        atlas = "theme1";
        enqueueArt(
            {"theme1/theme1.png", "theme1/theme1.xml", "theme1/theme1.data", "theme1/road2.png"});
    }
    enqueueArt({"art", "explode0"});
    SfxAssetsParser::enqueueRaceSfx(assets(), theme);
    // `atlas` is captured by copy, because this function has returned by the time a later callback
    // runs.
    assets().load({this, [this, atlas] {
                       // Cleared so that no points of the previous theme remain. The GUI's tables
                       // are separate and are kept.
                       GFXStorage::pivots.clear();
                       for (const char* name : {atlas.c_str(), "art", "decor", "explode0"}) {
                           mergePoints(takeRecord(name)["pivots"], name, GFXStorage::pivots);
                       }
                       RaceSounds::instance().init(assets());
                       loadCars();
                   }});
}

void AssetsParser::loadCars() {
    enqueueArt({"cars"});
    assets().enqueue("data/missions_text.xml");
    assets().load({this, [this] {
                       // The car tables do not depend on the level, so they are filled once and
                       // later races reuse them.
                       if (CarsData::pivots.empty()) {
                           CarsData::readPivots(takeRecord("cars"), "cars.data");
                       }
                       if (CarsData::geom.empty()) {
                           CarsData::readGeometry(takeRecord("all_cars"), "all_cars.data");
                       }
                       Missions::parseTextsXML(GFXStorage::getXml("missions_text"));
                       // The texts have been parsed, so the XML is no longer needed.
                       assets().removeXml("missions_text");
                       loadBots();
                   }});
}

void AssetsParser::loadBots() {
    // The files are read one after another, so the bots stand in the list in the order of their
    // ids and are complete when the signal goes out.
    for (const std::string& id : botsIds) {
        const std::string path = BotChoice::folderOf(*levelData) + id;
        addBot(AppFolder::readText(path), path);
    }
    completeSignal.notify();
}

void AssetsParser::addBot(const std::string& text, const std::string& path) {
    // The path goes along with the data to both the parser and setData().
    botList->emplace_back().setData(Json::parse(text, path), path);
}

void AssetsParser::loadBotsFrom(const std::string& folder, std::size_t index) {
    if (index >= botsIds.size()) return completeSignal.notify();
    const std::string path = folder + botsIds[index];
    // One handler serves success and failure alike, and `error` tells them apart. A bot that fails
    // is logged and left out, and the next id follows either way.
    const auto onAnswer = [this, folder, index, path](SafeURLLoader& loader,
                                                      const std::string& text) {
        if (loader.error.empty()) {
            addBot(text, path);
        } else {
            Log::warn("AssetsLoader::onBotLoadLocalError>>", text);
        }
        loadBotsFrom(folder, index + 1);
    };
    SafeURLLoader::load(path, {this, onAnswer}, {this, onAnswer});
}
