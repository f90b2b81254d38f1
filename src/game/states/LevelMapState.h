#pragma once

#include <memory>
#include <string>

#include "engine/app/Timer.h"
#include "game/states/IState.h"
#include "signals/Signal.h"

class GarageCommonGUI;
class LevelMapGUIRendo;
class Sprite;

/// The level map, between the garage and a race. It shares the garage's asset group, room and top
/// bar: they stay on the way back, and are freed on the way to a race.
class LevelMapState : public IState, public Trackable {
public:
    explicit LevelMapState(Sprite& container);

    void start() override;
    /// Toward a race, this also hands over the race's missions.
    void stop() override;
    void release() override;

    Signal<> backSignal;
    /// A race on `GameData::currentMapId` was accepted.
    Signal<> raceSignal;

private:
    void assetsReady();
    void showGUI();
    void setupCommonGUI();
    void processSelect(const std::string& id);
    void processRace();
    void processBack();

    Sprite& container;
    std::shared_ptr<LevelMapGUIRendo> gui;
    std::shared_ptr<GarageCommonGUI> commonGUI;
    Timer topBarDelay;
    bool isBack = false;
};
