/*
 * Shows the level map over the room and top bar that it shares with the garage, and reports a
 * chosen race or a step back through its signals. `start` loads the assets, and `assetsReady`
 * builds the view and connects the callbacks. `stop` reads `isBack` to decide whether the shared
 * parts stay for the garage or are freed and the missions passed to the race.
 */
#include "game/states/LevelMapState.h"

#include "game/GameData.h"
#include "game/data/Missions.h"
#include "game/gui/GUIAssets.h"
#include "game/gui/GUIPreloader.h"
#include "game/gui/garage/GarageCommonGUI.h"
#include "game/gui/garage/GarageRoom.h"
#include "game/gui/levelmap/LevelMapGUIRendo.h"
#include "game/sounds/MenuSounds.h"

namespace {

// Moving the missions out leaves `Missions::current` null, so the next garage visit builds new
// ones. For a quick race the prizes are generated before `quickMissions` is read.
void handOverMissions() {
    const auto missions = std::move(Missions::current);
    if (GameData::isQuickRace()) {
        missions->generatePlacePrizes(GameData::carNumber());
        GameData::currentMissions = missions->quickMissions;
    } else {
        GameData::currentMissions = missions->items.at(GameData::mapNumber());
    }
}

}  // namespace

LevelMapState::LevelMapState(Sprite& theContainer) : container(theContainer) {}

void LevelMapState::start() {
    GUIAssets::loadGarage({this, &LevelMapState::assetsReady});
}

void LevelMapState::assetsReady() {
    GUIPreloader::instance().hide();
    MenuSounds::instance().init(*GUIAssets::assetManager);
    showGUI();
    commonGUI->updateMoney();
}

void LevelMapState::showGUI() {
    AssetManager& assets = *GUIAssets::assetManager;
    container.addChild(GarageRoom::getInstance(&assets));
    gui = std::make_shared<LevelMapGUIRendo>(assets);
    gui->setParent(container);
    gui->setSelectCallback({this, &LevelMapState::processSelect});
    gui->setRaceCallback({this, &LevelMapState::processRace});
    commonGUI = GarageCommonGUI::getInstance(&assets);
    container.addChild(commonGUI);
    topBarDelay.start(GarageCommonGUI::CONNECT_DELAY, {this, &LevelMapState::setupCommonGUI});
}

void LevelMapState::setupCommonGUI() {
    commonGUI->raceSignal.add({this, &LevelMapState::processRace});
    commonGUI->backSignal.add({this, &LevelMapState::processBack});
}

// Caps the choice at the highest open level and at the number of levels: with `maxLevelId` 4 of 10
// levels, picking "7" stores "4".
void LevelMapState::processSelect(const std::string& id) {
    GameData::currentMapId =
        std::to_string(std::min({std::stoi(id), GameData::maxLevelId, GameConfig::LEVELS_COUNT}));
}

void LevelMapState::processRace() {
    if (!GameData::isQuickRace() && !gui->isCurrentMap()) return;
    isBack = false;
    raceSignal.notify();
}

void LevelMapState::processBack() {
    isBack = true;
    backSignal.notify();
}

void LevelMapState::stop() {
    cancelCallbacks();
    topBarDelay.stop();
    // Without a GUI the assets never arrived, so there are no views to free.
    if (!gui) return;
    discard(gui);
    const auto topBar = std::move(commonGUI);
    // The bar may live on in the garage, so this state's listeners must come off even on the way
    // back.
    topBar->raceSignal.removeAll();
    topBar->backSignal.removeAll();
    if (isBack) return;

    GarageRoom::getInstance()->removeFromParent(true);
    topBar->removeFromParent(true);
    GUIAssets::assetManager = nullptr;
    handOverMissions();
}

void LevelMapState::release() {
    backSignal.removeAll();
    raceSignal.removeAll();
}
