/*
 * Moves the game from screen to screen by answering the signals of its states. The constructor
 * opens the store, builds the states, connects them and only then enters the menu. Most moves go
 * through the loading cover, while the pre-race and the race follow each other directly. A race
 * begins by putting the level, car and upgrades into GameData, which the pre-race then works from.
 * Prize windows are separate from the states and can lie over whichever one is current.
 */
#include "game/GameManager.h"

#include "engine/app/AppFolder.h"
#include "engine/app/Log.h"
#include "engine/formats/Json.h"
#include "engine/particles/ParticleSystem.h"
#include "extentions/DovmiraManager.h"
#include "game/DailyStreak.h"
#include "game/GameConfig.h"
#include "game/GameData.h"
#include "game/QuickRaceMaps.h"
#include "game/TuningFile.h"
#include "game/data/Inventory.h"
#include "game/data/RouletteData.h"
#include "game/data/SavesConfig.h"
#include "game/data/car/CarParams.h"
#include "game/gui/GUIAssets.h"
#include "game/gui/GUIPreloader.h"
#include "game/gui/Widgets.h"
#include "game/gui/daily/DailyPrizeGUI.h"
#include "game/gui/garage/GarageCommonGUI.h"
#include "game/gui/roulette/RouletteGUIRnedo.h"
#include "game/race/creator/LevelData.h"
#include "game/sounds/MenuSounds.h"
#include "game/states/GarageState.h"
#include "game/states/LevelMapState.h"
#include "game/states/MenuState.h"
#include "game/states/PreRaceState.h"
#include "game/states/RaceState.h"

namespace {

constexpr int PARTICLE_POOL = 1024;

}  // namespace

GameManager::GameManager(Sprite& root, Sprite& theStage) : stage(theStage) {
    // The store has to be open before the sound switch and, further down, the daily streak are
    // read from it.
    GameData::init(SavesConfig::SO_NAME);
    GameSounds::harwareSetup();
    GameConfig::setSfx(GameData::saves->getBool(SavesConfig::SFX, true));
    ParticleSystem::init(PARTICLE_POOL);
    TuningFile::load();

    menuState = std::make_unique<MenuState>(root);
    garageState = std::make_unique<GarageState>(root);
    levelMapState = std::make_unique<LevelMapState>(root);
    preRaceState = std::make_unique<PreRaceState>(root);
    raceState = std::make_unique<RaceState>(root);
    connectStates();

    // The menu is entered before the streak is checked, so a prize window is added with a screen
    // already running.
    setState(*menuState);
    checkDailyPrize();
}

GameManager::~GameManager() = default;

void GameManager::connectStates() {
    menuState->playSignal.add({this, &GameManager::onPlay});
    // The lambdas pass states by reference, which holds because this object owns them for its
    // whole life.
    garageState->backSignal.add({this, [this] { coverThenEnter(*menuState); }});
    garageState->raceSignal.add({this, [this] { coverThenEnter(*levelMapState); }});
    levelMapState->backSignal.add({this, [this] { coverThenEnter(*garageState); }});
    levelMapState->raceSignal.add({this, &GameManager::startRace});
    preRaceState->completeSignal.add({this, [this] { setState(*raceState); }});
    raceState->closeSignal.add({this, &GameManager::onRaceClosed});
}

void GameManager::setState(IState& state, bool release) {
    // The old state stops before the new one starts, so two never run together. Entering the
    // current state again stops and restarts it.
    stopCurrentState(release);
    // Set before start(), so that a change of state made from within start() stops the right one.
    currentState = &state;
    state.start();
}

void GameManager::stopCurrentState(bool release) {
    if (!currentState) return;
    currentState->stop();
    if (release) currentState->release();
    // Cleared so that a second call finds nothing to stop.
    currentState = nullptr;
}

void GameManager::coverThenEnter(IState& state) {
    // The change of state is handed to the cover as a callback, so the old screen stays current
    // until the cover calls back.
    GUIPreloader::instance().show(true, {this, [this, &state] { setState(state); }},
                                  GameData::carNumber());
}

void GameManager::onPlay() {
    // In the very first run the play button skips the garage and the map, and goes straight to
    // level 1 with car 1.
    if (!firstEnter) return coverThenEnter(*garageState);
    GameData::currentMapId = "1";
    GameData::currentCarId = "1";
    GameData::currentMissions = nullptr;
    startRace();
}

void GameManager::startRace() {
    MenuSounds::instance().release();
    loadCarAndLevel();
}

void GameManager::loadCarAndLevel() {
    // A quick race draws its map here, once for each load. A restart does not come through here
    // and so keeps its map.
    loadCarAndLevel(GameData::isQuickRace() ? QuickRaceMaps::drawPath(GameData::carNumber())
                                            : "maps/" + GameData::currentMapId + ".vkx");
}

void GameManager::loadCarAndLevel(const std::string& levelPath) {
    const int car = GameData::carNumber();
    Log::debug("GameManager::loadCarAndLevel>>", levelPath, car);
    GameData::currentLevelData =
        std::make_shared<LevelData>(LevelData::parse(AppFolder::readText(levelPath), levelPath));
    // The id comes from the selection, not from the path: a quick race has -1 whichever map was
    // drawn.
    GameData::currentLevelData->id = GameData::mapNumber();

    const std::string carPath = "cars/" + GameData::currentCarId;
    GameData::currentCarParams = std::make_shared<CarParams>();
    GameData::currentCarParams->setData(Json::parse(AppFolder::readText(carPath), carPath),
                                        carPath);
    GameData::currentUpgrades = Inventory::instance().upgradesOf(car);
    // Entered last, because the pre-race needs the level, car and upgrades set above.
    setState(*preRaceState);
}

void GameManager::onRaceClosed(bool restart) {
    // Set on both ways out, so the flag of an earlier restart cannot leak into the next race.
    // AssetsParser reads it to skip loading.
    GameData::restarting = restart;
    if (restart) return setState(*preRaceState);
    coverThenEnter(*garageState);
    // The first day's prize is held back until the first race is left. The exchange shows it once;
    // a restart returns earlier and leaves it due.
    if (std::exchange(firstEnter, false)) showDailyPrize(1);
}

void GameManager::checkDailyPrize() {
    const DailyStreak streak = DailyStreak::check(*GameData::saves);
    firstEnter = streak.firstEver;
    // A day of 0 means that today was already counted, so no window appears.
    if (!firstEnter && streak.day > 0) showDailyPrize(streak.day);
}

void GameManager::showDailyPrize(int day) {
    stage.add<DailyPrizeGUI>(day)->closeSignal.add({this, &GameManager::onDailyPrizeClosed});
}

void GameManager::onDailyPrizeClosed(DailyPrizeGUI* window, int prize, bool roulette) {
    Inventory::instance().addMoney(prize, false);
    window->removeFromParent(true);
    if (roulette) {
        // The roulette still needs the shared art, so it is cleared here only when no roulette
        // follows; otherwise onRouletteClosed() does it.
        showRoulette();
    } else {
        GUIAssets::clearDailyRoulette();
    }
    GarageCommonGUI::refresh();
}

void GameManager::showRoulette(const std::string& title) {
    RouletteData::fillItems();
    const auto window = stage.add<RouletteGUIRnedo>();
    Widgets::centreOnStage(*window);
    window->show(RouletteData::items);
    window->closeSignal.add({this, &GameManager::onRouletteClosed});
    if (!title.empty()) window->updateTitle(title);
}

void GameManager::onRouletteClosed(RouletteGUIRnedo* window) {
    window->removeFromParent(true);
    GUIAssets::clearDailyRoulette();
    GarageCommonGUI::refresh();
}

void GameManager::onResumeFromNotification(const std::string& title) {
    if (title != GameConfig::PRIZE_3_DAY_TITLE) return;
    showRoulette("Select your free prize");
    // Showing the prize schedules the next reminder.
    DovmiraManager::instance().scheduleNotification(GameConfig::PRIZE_3_DAY);
}
