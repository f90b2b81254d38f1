/*
 * Prepares a race as a chain in which each step starts the next through a signal: the parser loads
 * the art, the level creator builds the level, the car creator builds the cars, and a tap then
 * sends `completeSignal`. `botsParams` and `carsData` carry results from one step to a later one.
 * The race view and loading screen are created once and reused.
 */
#include "game/states/PreRaceState.h"

#include "engine/app/Log.h"
#include "game/GameData.h"
#include "game/assets/AssetsParser.h"
#include "game/gui/loader/LevelLoaderRendo.h"
#include "game/race/RaceValues.h"
#include "game/race/car/PlayerController.h"
#include "game/race/creator/CarCreator.h"
#include "game/race/creator/LevelCreator.h"
#include "game/race/view/RaceViewRendo.h"

namespace {

// These values are global and would carry over from the last race; a coin booster, for one, leaves
// `coinMult` raised.
void resetRaceValues() {
    RaceValues::currentCoin = RaceValues::totalCoins = 0;
    RaceValues::currentMoney = RaceValues::totalMoney = 0;
    RaceValues::coinMult = 1;
    RaceValues::hideTilt = RaceValues::hideJump = false;
    RaceValues::startX = RaceValues::finishX = -1;
}

}  // namespace

PreRaceState::PreRaceState(Sprite& container) : container(container) {}

PreRaceState::~PreRaceState() = default;

void PreRaceState::start() {
    if (!RaceViewCurrent::current) RaceViewCurrent::current = std::make_shared<RaceViewRendo>();
    resetRaceValues();
    PlayerController::releaseAll();

    auto& screen = LevelLoaderRendo::current;
    if (!screen) screen = std::make_shared<LevelLoaderRendo>();
    screen->show();
    container.addChild(screen);

    botsParams.clear();
    // On a restart the parser completes, and is dropped, within its own `parse`.
    const auto working = parser = std::make_shared<AssetsParser>();
    working->guiReadySignal.addOnce({screen.get(), &LevelLoaderRendo::showTips});
    working->completeSignal.add({this, &PreRaceState::onParserComplete});
    working->parse(GameData::currentLevelData, *GameData::currentCarParams, botsParams);
}

void PreRaceState::stop() {
    // The screen is only hidden, because the next `start` shows the same one again.
    LevelLoaderRendo::current->hide();
    levelCreator = nullptr;
}

void PreRaceState::onParserComplete() {
    // The member is emptied before the parser is disposed; the local pointer in `start` keeps the
    // object alive if this runs inside its `parse`.
    std::exchange(parser, nullptr)->dispose();
    carsData = {};
    levelCreator = std::make_unique<LevelCreator>();
    levelCreator->completeSignal.addOnce({this, &PreRaceState::onLevelComplete});
    levelCreator->parse(GameData::currentLevelData, carsData);
}

void PreRaceState::onLevelComplete() {
    Log::debug("PreRaceState::onLevelComplete>>coins", RaceValues::totalCoins);
    CarCreator& creator = CarCreator::instance();
    creator.completeSignal.addOnce({this, &PreRaceState::onCarsComplete});
    // Hands the bots' parameters over and leaves the list empty.
    creator.createAllCars(carsData, std::exchange(botsParams, {}));
}

void PreRaceState::onCarsComplete() {
    LevelLoaderRendo::current->log("Tap to start race");
    LevelLoaderRendo::current->touchSignal.add({this, [this](const Touch& touch) {
                                                    if (touch.began()) onTap();
                                                }});
}

void PreRaceState::onTap() {
    LevelLoaderRendo::current->clearTip();
    // Removed before the signal is sent, so that a second tap cannot complete the state twice.
    LevelLoaderRendo::current->touchSignal.removeAllOf(this);
    completeSignal.notify();
}
